// frmPanelGm ("Panel GM"): the user box over six tabs of command buttons, and "Cerrar".
#include <imgui.h>

#include "core/views/staff_windows.h"
#include "staff/panel_buttons.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

constexpr float kButtonWidth = 112, kButtonsPerRow = 3;

StaffWindow window(FormId::frmPanelGm, "Panel GM", 372, 430);

// cboListaUsus: a name typed over it, or one chosen from the server's list.
void DrawUserBox() {
  StaffPanelView& v = StaffWindows().PanelGm;
  ImGui::TextUnformatted("Usuario:");
  ImGui::SameLine();
  StaffTextBox("##cboListaUsus", v.UserText, 200);
  ImGui::SameLine();
  if (ImGui::BeginCombo("##lista", nullptr, ImGuiComboFlags_NoPreview | ImGuiComboFlags_HeightLarge)) {
    for (size_t i = 0; i < v.cboListaUsus.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(v.cboListaUsus[i].c_str(), v.SelectedUser == static_cast<int>(i))) {
        v.SelectedUser = static_cast<int>(i);
        v.UserText = v.cboListaUsus[i];
      }
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
}

void DrawTabButtons(PanelTab tab) {
  int column = 0;
  for (const PanelButton& b : PanelButtons()) {
    if (b.tab != tab) continue;
    if (column > 0) ImGui::SameLine();
    ImGui::PushID(b.caption.data());
    if (ImGui::Button(std::string(b.caption).c_str(), ImVec2(kButtonWidth, 0))) window.Later(b.press);
    ImGui::PopID();
    column = (column + 1) % int(kButtonsPerRow);
  }
}

void DrawTabs() {
  StaffPanelView& v = StaffWindows().PanelGm;
  if (!ImGui::BeginTabBar("##tabs")) return;
  for (int i = 0; i < kPanelTabCount; ++i) {
    const std::string caption(kPanelTabCaptions[i]);
    if (!ImGui::BeginTabItem(caption.c_str())) continue;
    v.Tab = i;
    if (ImGui::BeginChild("##frame", ImVec2(0, window.Height() - 130))) DrawTabButtons(static_cast<PanelTab>(i));
    ImGui::EndChild();
    ImGui::EndTabItem();
  }
  ImGui::EndTabBar();
}

void DrawPanelGm() {
  if (!window.Begin()) return;
  DrawUserBox();
  DrawTabs();
  window.CloseButton();
  window.End();
}

}  // namespace

void RegisterPanelGmView() {
  window.Register(DrawPanelGm);
  // Loading the panel asks the server for the user list at once.
  Forms().OnShow(FormId::frmPanelGm, RefreshPanelUsers);
}

}  // namespace kal
