/*
 * Keeps the key-binding window's state in one static instance and applies key events to it.
 * FillCustomKeyBoxes shows each bound key's readable name in boxes 1 to kCount, and
 * BindingKeyEvent binds the key pressed while a box listens. SaveCustomKeysWindow refuses to save
 * while any box is empty. A refused binding leaves its box empty, so saving stays blocked until
 * that box gets a free key.
 */
#include "game/custom_keys_window_state.h"

#include "audio/audio.h"
#include "core/custom_keys.h"
#include "core/dialogs.h"
#include "core/forms.h"

namespace kal {

CustomKeysWindowState& CustomKeysWindow() {
  static CustomKeysWindowState state;
  return state;
}

void FillCustomKeyBoxes() {
  for (int i = 1; i <= clsCustomKeys::kCount; ++i)
    CustomKeysWindow().Boxes[i] = clsCustomKeys::ReadableName(CustomKeys().BindedKey(i));
}

bool SaveCustomKeysWindow() {
  for (int i = 1; i <= clsCustomKeys::kCount; ++i) {
    if (CustomKeysWindow().Boxes[i].empty()) {
      MsgBox("Hay una o m\xC3\xA1s teclas no v\xC3\xA1lidas, por favor verifique.", MsgBoxButtons::OK,
             MsgBoxIcon::Critical, "Mirathel Online");
      return false;
    }
  }
  return true;
}

bool BindingKeyEvent(int vk, bool down) {
  CustomKeysWindowState& w = CustomKeysWindow();
  if (!down && w.SwallowKeyUp == vk) {
    // The key-up of a key just bound is not also a key of another action.
    w.SwallowKeyUp = 0;
    return true;
  }
  // While the window is up the keys are its own.
  if (!Forms().IsVisible(FormId::frmCustomKeys)) return false;
  const std::string name = clsCustomKeys::ReadableName(vk);
  // Key-ups, keys pressed while no box listens, and keys without a readable name are taken but
  // change nothing. In the last case the box keeps listening.
  if (!down || w.Listening == 0 || name.empty()) return true;
  const int i = w.Listening;
  w.SwallowKeyUp = vk;
  bool takenElsewhere = false;
  // Example: box 3 listens and the key is already bound to action 7. The key counts as taken, box
  // 3 is emptied and its binding stays as it was.
  for (int j = 1; j <= clsCustomKeys::kCount; ++j) takenElsewhere |= j != i && CustomKeys().BindedKey(j) == vk;
  if (takenElsewhere) {
    w.Boxes[i].clear();
    Audio().PlayWave("click.Wav");  // the refusal's beep
  } else {
    if (CustomKeys().BindedKey(i) != vk) CustomKeys().SetBindedKey(i, vk);
    w.Boxes[i] = name;
  }
  // Listening ends whether the key was bound or refused.
  w.Listening = 0;
  return true;
}

}  // namespace kal
