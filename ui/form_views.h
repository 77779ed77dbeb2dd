#pragma once
// The views of the forms: each form maps to the function that draws its content.
// Every frame, each loaded and visible form that has a view is drawn as a borderless
// ImGui window inside the game window, in z-order; while a modal form or a message box
// is up, the others take no input.
#include <functional>
#include <string>
#include <vector>

#include "core/forms.h"

namespace kal {

using FormView = std::function<void()>;

struct FormLayout {
  int width = 0;  // 0: fits its content
  int height = 0;
  bool padding = true;  // false: the content starts at the window's corner (pictures)
  bool background = true;  // false: what lies below (the engine's map view) shows through
  // true: while the window has the focus its keys are its own (Enter, Escape), and the game
  // window below does not act on them too
  bool keepsKeys = false;
};

void RegisterFormView(FormId id, FormView draw, FormLayout layout = {});
// The layout a form's view was registered with (an empty one for a form without a view).
FormLayout RegisteredFormLayout(FormId id);
bool HasFormView(FormId id);

// Draws the forms (inside an ImGui frame); returns the ones drawn, bottom to top.
std::vector<FormId> DrawForms();

// A shown window that keeps its keys has the focus (as of the last frame drawn).
bool FocusedFormKeepsKeys();

}  // namespace kal
