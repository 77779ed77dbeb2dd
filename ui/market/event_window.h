#pragma once
// What the exchange, duel, bet and market windows share: a background picture from the
// program folder (its insets and button faces painted in; plain widgets in the same places
// when it is missing), the drag by the background, keys for the focused window, and a
// button's work run at the start of the window's next frame.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/views/main_window_view.h"
#include "ui/account/account_widgets.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/window_picture.h"

namespace kal {

class EventWindow {
 public:
  EventWindow(FormId form, std::string picture, int width, int height)
      : form_(form), picturePath_(std::move(picture)), width_(float(width)), height_(float(height)) {}

  void Register(void (*draw)());
  // Runs the pending click and draws the background; false when the window unloaded itself.
  bool Begin();
  void End();  // after the widgets: the drag

  bool Pictured() { return picture_ && picture_->Available(); }
  // A painted button face (a plain button without the picture): its work, with the click
  // sound, runs next frame.
  void Button(const WindowSlot& slot, const char* caption, void (*work)());
  void Later(void (*work)()) { clicked_.Set(work); }
  // The window (or one of its boxes) has the keyboard and no message box is up.
  bool KeyPressedHere(int imguiKey) const;

 private:
  FormId form_;
  std::string picturePath_;
  float width_, height_;
  std::unique_ptr<WindowPicture> picture_;
  clsFormMovementManager mover_;
  DeferredClick clicked_;
};

// A list over its slot; `selected` follows the clicked row. True on a double click.
bool DoubleClickList(const char* id, const WindowSlot& slot, const std::vector<std::string>& items, int& selected);
// A list with its caption above it (painted in the picture, or drawn) whose double click
// runs `doubleClicked` next frame.
struct CaptionedList {
  const char* caption;
  const char* id;
  const WindowSlot& slot;
  const std::vector<std::string>& items;
  int& selected;
  void (*doubleClicked)();
};
// The lists of a window that moves characters between lists, in the picture's insets.
void DrawCaptionedLists(EventWindow& window, bool pictured, std::initializer_list<CaptionedList> lists);
// A text box over its slot (the label painted in the picture, or drawn above it). True on Enter.
bool BoxAt(bool pictured, const WindowSlot& slot, const char* label, const char* id, std::string& text);
// A value written inside its slot.
void ValueAt(const WindowSlot& slot, const std::string& text);

}  // namespace kal
