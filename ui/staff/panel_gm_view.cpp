// frmPanelGm ("Panel GM"): the user box over six tabs of command buttons, and "Cerrar".
#include <imgui.h>

#include "core/views/staff_layout.h"
#include "core/views/staff_windows.h"
#include "staff/panel_buttons.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

namespace L = panel_gm_layout;

StaffWindow window(FormId::frmPanelGm, "Panel GM", "\\RECURSOS\\Staff\\PanelGM.jpg", L::kWidth, L::kHeight);

// cboListaUsus: a name typed over it, or one chosen from the server's list.
void DrawUserBox() {
  StaffPanelView& v = StaffWindows().PanelGm;
  ImGui::SetCursorPos(ImVec2(8, float(L::kUserBox.y + 3)));
  ImGui::TextUnformatted("Usuario:");
  ImGui::SetCursorPos(ImVec2(float(L::kUserBox.x), float(L::kUserBox.y)));
  StaffTextBox("##cboListaUsus", v.UserText, float(L::kUserBox.w));
  ImGui::SameLine();
  if (!ImGui::BeginCombo("##lista", nullptr, ImGuiComboFlags_NoPreview | ImGuiComboFlags_HeightLarge)) return;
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

// The tab strip: the chosen tab's frame shows, the others hide.
void DrawTabStrip() {
  StaffPanelView& v = StaffWindows().PanelGm;
  for (int i = 0; i < kPanelTabCount; ++i) {
    const bool shown = v.Tab == i;
    if (shown) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    if (SlotButton(L::Tab(i), std::string(kPanelTabCaptions[i]).c_str())) v.Tab = i;
    if (shown) ImGui::PopStyleColor();
  }
}

void DrawTabButtons() {
  const PanelTab tab = static_cast<PanelTab>(StaffWindows().PanelGm.Tab);
  int n = 0;
  for (const PanelButton& b : PanelButtons()) {
    if (b.tab != tab) continue;
    ImGui::PushID(n);
    if (SlotButton(L::kButtons.At(n++), std::string(b.caption).c_str())) window.Later(b.press);
    ImGui::PopID();
  }
}

void DrawPanelGm() {
  if (!window.Begin()) return;
  DrawUserBox();
  DrawTabStrip();
  DrawTabButtons();
  window.CloseButton(L::kClose);
  window.End();
}

}  // namespace

void RegisterPanelGmView() {
  window.Register(DrawPanelGm);
  // Loading the panel asks the server for the user list at once.
  Forms().OnShow(FormId::frmPanelGm, RefreshPanelUsers);
}

}  // namespace kal
