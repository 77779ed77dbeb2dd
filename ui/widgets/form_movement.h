#pragma once
// clsFormMovementManager: a borderless window dragged by pressing anywhere on its
// background. With a vertical limit only a press in the top rows starts a drag.
#include "core/forms.h"

namespace kal {

class clsFormMovementManager {
 public:
  // `tForm` names the window in the form registry, whose position the drag changes.
  void Initialize(FormId tForm, int VerticalLimit = 0);

  // Called inside the window's ImGui window, after its widgets: a press on the background
  // starts a drag, moves with the button held carry the window along with the pointer.
  void Update();

  // The same in window pixels, for callers that track the pointer themselves.
  void MouseDown(float x, float y);
  void MouseMove(bool buttonHeld, float x, float y);
  void MouseUp() { dragging_ = false; }

  bool Dragging() const { return dragging_; }

 private:
  bool BelowLimit(float y) const { return verticalLimit_ > 0 && y > float(verticalLimit_); }

  FormId form_ = FormId::frmMain;
  int verticalLimit_ = 0;
  bool dragging_ = false;
  float pressedX_ = 0;
  float pressedY_ = 0;
  float originX_ = 0;  // where the window is drawn, for a form still centred by default
  float originY_ = 0;
};

}  // namespace kal
