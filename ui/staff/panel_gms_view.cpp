// frmPanelGMS ("Kalvoria MO Panel GM"): the user box with the two client-integrity
// requests, the global chat and item-drop switches, and one button per city.
#include <imgui.h>

#include "core/views/staff_layout.h"
#include "core/views/staff_windows.h"
#include "staff/city_panel.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

namespace L = city_panel_layout;

StaffWindow window(FormId::frmPanelGMS, "Kalvoria MO Panel GM",
                   "\\RECURSOS\\Staff\\PanelGMS.jpg", L::kWidth, L::kHeight);

void DrawIntegrityButtons() {
  ImGui::SetCursorPos(ImVec2(8, float(L::kUserBox.y + 3)));
  ImGui::TextUnformatted("Usuario:");
  ImGui::SetCursorPos(ImVec2(float(L::kUserBox.x), float(L::kUserBox.y)));
  StaffTextBox("##Combo1", StaffWindows().PanelGMS.Combo1, float(L::kUserBox.w));
  if (SlotButton(L::kCaptions, "/CAPTIONS")) window.Later(AskCaptions);
  if (SlotButton(L::kProcesses, "/VERPROCESO")) window.Later(AskProcesses);
  if (SlotButton(L::kGlobal, "Activar Global")) window.Later(ActivateGlobalChat);
}

void DrawCityButtons() {
  int n = 0;
  for (const CityTeleport& city : kCityTeleports)
    if (SlotButton(L::kCities.At(n++), std::string(city.caption).c_str())) window.Later([&city] { TeleportToCity(city); });
}

void DrawPanelGms() {
  if (!window.Begin()) return;
  DrawIntegrityButtons();
  DrawCityButtons();
  // The caption, broken over two lines to fit.
  if (SlotButton(L::kDrops, "Atención si usas este comando 1 no se caeran\ny a la segunda vez caeran los items"))
    window.Later(SwitchItemDrops);
  window.CloseButton(L::kClose);
  window.End();
}

}  // namespace

void RegisterPanelGmsView() { window.Register(DrawPanelGms); }

}  // namespace kal
