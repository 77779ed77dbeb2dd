/*
 * Implements EventWindow and the list and box helpers the event windows draw with. Register sets
 * up the form view with the window's size and keepsKeys, the mover, and an unload hook that clears
 * any pending click and frees the picture. On each frame, a window's draw function calls Begin,
 * then its widgets, then End. Begin first runs the deferred click and returns false when that
 * unloaded the form; otherwise it creates the picture if needed and draws it. Button and Later
 * only queue work, so it always runs at the start of the next frame, before anything is drawn.
 */
#include "ui/market/event_window.h"

#include <imgui.h>

#include "audio/audio.h"
#include "core/dialogs.h"
#include "ui/social/social_window.h"

namespace kal {

void EventWindow::Register(void (*draw)()) {
  FormLayout layout{static_cast<int>(width_), static_cast<int>(height_), false};
  layout.keepsKeys = true;
  RegisterFormView(form_, draw, layout);
  mover_.Initialize(form_);
  Forms().OnUnload(form_, [this] {
    clicked_.Clear();
    if (picture_) picture_->Release();
    picture_.reset();
  });
}

bool EventWindow::Begin() {
  if (!clicked_.Run(form_)) return false;
  // The unload hook resets the pointer, so every new showing reads the picture again.
  if (!picture_) picture_ = std::make_unique<WindowPicture>(picturePath_);
  picture_->Draw(width_, height_);
  return true;
}

void EventWindow::End() { mover_.Update(); }

void EventWindow::Button(const WindowSlot& slot, const char* caption, void (*work)()) {
  if (AreaButton(Pictured(), slot, caption)) {
    Audio().PlayWave("click.Wav");
    clicked_.Set(work);
  }
}

bool EventWindow::KeyPressedHere(int imguiKey) const {
  return KeyPressedInFocusedWindow(imguiKey);
}

bool DoubleClickList(const char* id, const WindowSlot& slot, const std::vector<std::string>& items, int& selected) {
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  bool doubled = false;
  if (ImGui::BeginListBox(id, ImVec2(float(slot.w), float(slot.h)))) {
    for (size_t i = 0; i < items.size(); ++i) {
      // IDs by index keep rows with the same text apart.
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(items[i].c_str(), selected == static_cast<int>(i), ImGuiSelectableFlags_AllowDoubleClick)) {
        selected = static_cast<int>(i);
        // A click moves the selection; `doubled` turns true only when the clicked row was also
        // double clicked.
        doubled = doubled || ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
      }
      ImGui::PopID();
    }
    ImGui::EndListBox();
  }
  return doubled;
}

void DrawCaptionedLists(EventWindow& window, bool pictured, std::initializer_list<CaptionedList> lists) {
  for (const CaptionedList& list : lists)
    PlainLabel(pictured, float(list.slot.x), float(list.slot.y - 20), list.caption);
  InsetFrames frames(pictured);
  for (const CaptionedList& list : lists)
    if (DoubleClickList(list.id, list.slot, list.items, list.selected)) window.Later(list.doubleClicked);
}

bool BoxAt(bool pictured, const WindowSlot& slot, const char* label, const char* id, std::string& text) {
  return SlotTextBox(Slot{float(slot.x), float(slot.y), float(slot.w)}, pictured, label, id, text);
}

void ValueAt(const WindowSlot& slot, const std::string& text) {
  TextAt(float(slot.x + 6), float(slot.y + 3), text);
}

}  // namespace kal
