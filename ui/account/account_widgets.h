#pragma once
// Small drawing helpers shared by the account windows.
#include <imgui.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/forms.h"
#include "ui/widgets/graphical_button.h"

namespace kal {

// A box's place in its window, in the window's pixels, as the window picture draws its inset.
struct Slot {
  float left = 0;
  float top = 0;
  float width = 0;
};
inline constexpr float kSlotHeight = 22;

// A text box over its slot. With the window picture the picture carries the label and
// the inset; without it the label is drawn just above the slot. True when Enter was pressed.
bool SlotTextBox(const Slot& slot, bool pictured, const char* label, const char* id, std::string& text,
                 bool masked = false, size_t maxChars = 0);

// Plain text at a place of the window, drawn only when the window picture is missing.
void PlainLabel(bool pictured, float left, float top, const char* text);

// While it lives, text boxes and lists leave their background to the picture's insets.
class InsetFrames {
 public:
  explicit InsetFrames(bool pictured);
  ~InsetFrames();
  InsetFrames(const InsetFrames&) = delete;
  InsetFrames& operator=(const InsetFrames&) = delete;

 private:
  int colors_ = 0;
};

// A button's work, run at the start of the window's next frame: the work may unload the
// window, and the frame being drawn still shows its pictures.
class DeferredClick {
 public:
  void Set(void (*work)()) { work_ = work; }
  void Clear() { work_ = nullptr; }
  // Runs the pending work; false when the window `form` is gone after it.
  bool Run(FormId form);

 private:
  void (*work_)() = nullptr;
};

// "\RECURSOS\<picture>.jpg" with its "Rollover" and "Click" pictures and the click sound;
// a plain button with the caption of `where` when the pictures are missing.
void InitializeAccountButton(clsGraphicalButton& button, GraphicalButtonOwner& owner, const ButtonImage& where,
                             std::string_view picture);

// A labelled text box; `masked` shows "*" for every character. True when Enter was
// pressed in it.
bool AccountTextBox(const char* label, const char* id, std::string& text, float width, bool masked = false,
                    size_t maxChars = 0);

// A colour stored as red + 256 * green + 65536 * blue.
inline ImU32 StoredColor(uint32_t color) {
  return IM_COL32(color & 255, (color >> 8) & 255, (color >> 16) & 255, 255);
}

// Whether a key went down this frame (repeats ignored).
bool KeyPressed(int imguiKey);
// The same, for the window being drawn: only while it has the keyboard and no message or
// input box is up (the box's keys are the box's).
bool KeyPressedInFocusedWindow(int imguiKey);

// Opens an http(s) address from settings in the default browser; anything else is ignored.
void OpenWebAddress(const char* settingKey, const char* fallback);

}  // namespace kal
