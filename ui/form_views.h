#pragma once
// The views of the forms: each form name maps to the function that draws its content.
// Every frame, each loaded and visible form that has a view is drawn as a borderless
// ImGui window inside the game window, in z-order; while a modal form or a message box
// is up, the others take no input.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

using FormView = std::function<void()>;

struct FormLayout {
  int width = 0;  // 0: fits its content
  int height = 0;
  bool padding = true;  // false: the content starts at the window's corner (pictures)
  bool background = true;  // false: what lies below (the engine's map view) shows through
};

void RegisterFormView(std::string_view name, FormView draw, FormLayout layout = {});
bool HasFormView(std::string_view name);

// Draws the forms (inside an ImGui frame); returns the names drawn, bottom to top.
std::vector<std::string> DrawForms();

}  // namespace kal
