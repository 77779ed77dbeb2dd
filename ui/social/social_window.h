#pragma once
// What the party, quest, ranking, profile, travel and tip windows share: a background
// picture from the program folder (plain widgets in the same places when it is missing),
// picture buttons, the drag by the background, keys for the focused window, and a click's
// work run at the start of the next frame, so a window never frees what it still draws.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/views/main_window_view.h"
#include "ui/account/account_widgets.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/graphical_button.h"
#include "ui/widgets/window_picture.h"

namespace kal {

class SocialWindow {
 public:
  SocialWindow(FormId form, std::string picture, float width, float height)
      : form_(form), picturePath_(std::move(picture)), width_(width), height_(height) {}

  // Registers `draw` as the form's view (its size, keys kept while focused) and the
  // release of the pictures when the form unloads.
  void Register(void (*draw)());

  // Starts the frame: runs the pending click, draws the background (the one `picture`
  // names after the click, when given). False when the window unloaded itself and must not
  // be drawn.
  bool Begin(const char* (*picture)() = nullptr);
  // After the widgets: the highlighted button and the drag.
  void End();

  bool Pictured();
  FormId Form() const { return form_; }
  float Width() const { return width_; }
  float Height() const { return height_; }

  // "\RECURSOS\<picture>.jpg" with its roll-over and pressed pictures, made on first use;
  // true when clicked.
  bool Button(size_t slot, const ButtonImage& where, const char* picture);
  // A picture button with its own normal and roll-over pictures (the pressed one is the normal).
  bool PictureButton(size_t slot, const ButtonImage& where, const std::string& normal, const std::string& rollOver);

  void Later(void (*work)()) { clicked_.Set(work); }
  // The window has the keyboard and no message box is up: Enter, Escape.
  bool KeyPressedHere(int imguiKey) const;

 private:
  void Release();
  clsGraphicalButton& ButtonAt(size_t slot, bool& fresh);

  FormId form_;
  std::string picturePath_;
  float width_, height_;
  std::unique_ptr<WindowPicture> picture_;
  GraphicalButtonOwner owner_;
  std::array<std::unique_ptr<clsGraphicalButton>, 12> buttons_;
  clsFormMovementManager mover_;
  DeferredClick clicked_;
};

// A button's place from the layout.
inline ButtonImage Place(const WindowSlot& slot, std::string caption) {
  return ButtonImage(float(slot.x), float(slot.y), float(slot.w), float(slot.h), std::move(caption));
}

// A part of the background picture that works as a button (the picture shows its face);
// a plain button with the caption in its place when the picture is missing. True on a click.
bool AreaButton(bool pictured, const WindowSlot& slot, const char* caption);

// A plain list box over its slot; the clicked row becomes `selected`. True on a click.
bool SlotList(const char* id, const WindowSlot& slot, const std::vector<std::string>& items, int& selected);

// A read-only text over its slot, wrapped and scrolled.
void SlotText(const char* id, const WindowSlot& slot, const std::string& text);

// Text at a place of the window, always drawn (the window's own captions and values).
void TextAt(float left, float top, const std::string& text);
// Text wrapped inside a box of the window.
void WrappedTextAt(float left, float top, float width, const std::string& text);

}  // namespace kal
