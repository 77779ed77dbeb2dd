// frmSpawnList ("Invocar"): the creatures the server offers; the accept button summons
// the chosen one (Enter, or a double click), the other closes the window (Escape).
#include <imgui.h>

#include "core/views/staff_windows.h"
#include "staff/spawn_and_follow.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

StaffWindow window(FormId::frmSpawnList, "Invocar", 260, 330);

void DrawSpawnList() {
  if (!window.Begin()) return;
  SpawnListView& v = StaffWindows().SpawnList;
  StaffList("##lstCriaturas", v.lstCriaturas, v.Selected, window.Width() - 16, 12);
  const bool doubleClicked = ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  if (ImGui::Button("Invocar", ImVec2(110, 0)) || doubleClicked || window.KeyPressedHere(ImGuiKey_Enter))
    window.Later(SummonSelectedCreature);
  ImGui::SameLine();
  window.CloseButton("Salir");
  window.End();
}

}  // namespace

void RegisterSpawnListView() { window.Register(DrawSpawnList); }

}  // namespace kal
