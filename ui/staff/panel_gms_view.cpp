// frmPanelGMS ("Kalvoria MO Panel GM"): the user box with the two client-integrity
// requests, the global chat and item-drop switches, and one button per city.
#include <imgui.h>

#include "core/views/staff_windows.h"
#include "staff/city_panel.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

StaffWindow window(FormId::frmPanelGMS, "Kalvoria MO Panel GM", 380, 420);

void DrawIntegrityButtons() {
  ImGui::TextUnformatted("Usuario:");
  ImGui::SameLine();
  StaffTextBox("##Combo1", StaffWindows().PanelGMS.Combo1, 180);
  if (ImGui::Button("/CAPTIONS", ImVec2(170, 0))) window.Later(AskCaptions);
  ImGui::SameLine();
  if (ImGui::Button("/VERPROCESO", ImVec2(170, 0))) window.Later(AskProcesses);
  if (ImGui::Button("Activar Global", ImVec2(170, 0))) window.Later(ActivateGlobalChat);
}

void DrawCityButtons() {
  ImGui::Separator();
  int column = 0;
  for (const CityTeleport& city : kCityTeleports) {
    if (column > 0) ImGui::SameLine();
    if (ImGui::Button(std::string(city.caption).c_str(), ImVec2(112, 0))) window.Later([&city] { TeleportToCity(city); });
    column = (column + 1) % 3;
  }
  ImGui::Separator();
}

void DrawPanelGms() {
  if (!window.Begin()) return;
  DrawIntegrityButtons();
  DrawCityButtons();
  // The caption, broken over two lines to fit.
  if (ImGui::Button("Atención si usas este comando 1 no se caeran\ny a la segunda vez caeran los items",
                    ImVec2(window.Width() - 16, 40)))
    window.Later(SwitchItemDrops);
  window.CloseButton();
  window.End();
}

}  // namespace

void RegisterPanelGmsView() { window.Register(DrawPanelGms); }

}  // namespace kal
