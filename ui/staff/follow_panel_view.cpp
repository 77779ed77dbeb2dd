// frmPanelSeguimiento: the followed user's health and mana, as numbers and as bars, and
// "Dejar de Seguir".
#include <imgui.h>

#include "core/views/staff_layout.h"
#include "core/views/staff_windows.h"
#include "staff/spawn_and_follow.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

// kFullBar is the width value that fills the bar's 200 pixels: a width of 700 draws a 100 pixel
// fill.
constexpr float kBarLength = 200, kFullBar = 1400;

StaffWindow window(FormId::frmPanelSeguimiento, "Seguimiento",
                   "\\RECURSOS\\Staff\\Seguimiento.jpg", follow_layout::kWidth, follow_layout::kHeight);

// The rectangles go on the draw list and take no layout space, so Dummy reserves 12 pixels below
// the 10 pixel bar to push the next item down.
void Bar(const char* label, const std::string& value, int width, ImU32 colour) {
  ImGui::Text("%s %s", label, value.c_str());
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(at, ImVec2(at.x + kBarLength, at.y + 10), IM_COL32(40, 40, 40, 255));
  draw->AddRectFilled(at, ImVec2(at.x + kBarLength * float(width) / kFullBar, at.y + 10), colour);
  ImGui::Dummy(ImVec2(kBarLength, 12));
}

void DrawFollowPanel() {
  if (!window.Begin()) return;
  const FollowPanelView& v = StaffWindows().Seguimiento;
  // The view is read only; the numbers and widths shown are whatever the view holds this frame.
  Bar("Vida:", v.lblVida, v.ImgVidaWidth, IM_COL32(200, 40, 40, 255));
  Bar("Maná:", v.lblMana, v.ImgManaWidth, IM_COL32(40, 80, 220, 255));
  // Stopping is queued, not run, so the view is not changed while this frame still draws from it.
  if (SlotButton(follow_layout::kStop, "Dejar de Seguir")) window.Later(StopFollowing);
  window.End();
}

}  // namespace

void RegisterFollowPanelView() { window.Register(DrawFollowPanel); }

}  // namespace kal
