/*
 * Lets a borderless form be dragged by its background. Update turns ImGui's pointer into
 * MouseDown, MouseMove and MouseUp in window pixels. MouseMove writes the new place into the form
 * registry, and Update then applies it to the ImGui window.
 */
#include "ui/widgets/form_movement.h"

#include <imgui.h>

#include <cmath>

#include "core/forms.h"

namespace kal {

void clsFormMovementManager::Initialize(FormId tForm, int VerticalLimit) {
  form_ = tForm;
  verticalLimit_ = VerticalLimit;
  dragging_ = false;
}

void clsFormMovementManager::MouseDown(float x, float y) {
  // With a limit of 30, a press at y 40 starts no drag; a limit of 0 lets any row start one.
  if (BelowLimit(y)) return;
  pressedX_ = x;
  pressedY_ = y;
  dragging_ = true;
}

// Moving by the pointer's offset from where it was pressed keeps that point under the
// pointer: the window follows exactly.
void clsFormMovementManager::MouseMove(bool buttonHeld, float x, float y) {
  if (!buttonHeld || !dragging_ || BelowLimit(y)) return;
  FormState& form = Forms().Get(form_);
  // A negative position means the form is not placed yet, so the place it was drawn this frame is
  // used. Example: the form is at 100, the press was at x 20, and the pointer is now at 35, which
  // gives 115. Next frame the pointer is at 20 in the moved window, so there is no further move.
  const float left = (form.left >= 0 ? float(form.left) : originX_) + x - pressedX_;
  const float top = (form.top >= 0 ? float(form.top) : originY_) + y - pressedY_;
  form.left = int(std::lround(left));
  form.top = int(std::lround(top));
}

void clsFormMovementManager::Update() {
  const ImGuiIO& io = ImGui::GetIO();
  if (!ImGui::IsMousePosValid()) return;
  const ImVec2 origin = ImGui::GetWindowPos();
  originX_ = origin.x;
  originY_ = origin.y;
  const float x = io.MousePos.x - origin.x;
  const float y = io.MousePos.y - origin.y;
  if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && ImGui::IsWindowHovered() &&
      !ImGui::IsAnyItemHovered() && !ImGui::IsAnyItemActive())
    MouseDown(x, y);
  if (ImGui::IsMouseReleased(ImGuiMouseButton_Left) || !io.MouseDown[ImGuiMouseButton_Left]) {
    MouseUp();
    return;
  }
  if (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f) {
    MouseMove(true, x, y);
    if (dragging_ && !BelowLimit(y)) {
      const FormState& form = Forms().Get(form_);
      ImGui::SetWindowPos(ImVec2(float(form.left), float(form.top)));
    }
  }
}

}  // namespace kal
