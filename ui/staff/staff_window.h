#pragma once
// What the staff windows share: a background picture from the resource folder (the caption
// drawn in plain text when it is missing), plain widgets over it, the drag by the
// background, keys for the focused window, and a click's work run at the start of the next
// frame, so a window never frees what it draws.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/forms.h"
#include "core/views/main_window_view.h"
#include "ui/form_views.h"
#include "ui/widgets/form_movement.h"
#include "ui/widgets/window_picture.h"

namespace kal {

class StaffWindow {
 public:
  StaffWindow(FormId form, const char* caption, const char* picture, int width, int height)
      : form_(form), caption_(caption), picturePath_(picture), width_(float(width)), height_(float(height)) {}

  void Register(void (*draw)());
  // Runs the pending click and draws the background; false when the window is gone. The
  // window's own controls start below the caption, at y = 32.
  bool Begin();
  void End() { mover_.Update(); }

  void Later(std::function<void()> work) { clicked_ = std::move(work); }
  // The window has the keyboard and no message box is up.
  bool KeyPressedHere(int imguiKey) const;
  // The window's "Cerrar" at its slot: Escape or the button unload it.
  void CloseButton(const WindowSlot& slot, const char* caption = "Cerrar");

 private:
  FormId form_;
  const char* caption_;
  const char* picturePath_;  // a game path under the resource folder
  std::unique_ptr<WindowPicture> picture_;
  float width_, height_;
  clsFormMovementManager mover_;
  std::function<void()> clicked_;
};

// A list box of `rows` rows, as SlotListBox where the flow is.
bool StaffList(const char* id, const std::vector<std::string>& items, int& selected, float width, int rows);

// A button over its slot. True on a click.
bool SlotButton(const WindowSlot& slot, const char* label);
// A list box over its slot; the clicked row becomes `selected`. True on a click. A right
// click on a row chooses it and sets `rightClicked` (for the list's menu).
bool SlotListBox(const char* id, const WindowSlot& slot, const std::vector<std::string>& items, int& selected,
                 bool* rightClicked = nullptr);

// A text box of the given width. True when Enter was pressed in it.
bool StaffTextBox(const char* id, std::string& text, float width);

}  // namespace kal
