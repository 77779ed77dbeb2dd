// frmSpawnList ("Invocar"): the creatures the server offers; the accept button summons
// the chosen one (Enter, or a double click), the other closes the window (Escape).
#include <imgui.h>

#include "core/views/staff_layout.h"
#include "core/views/staff_windows.h"
#include "staff/spawn_and_follow.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

namespace L = spawn_list_layout;

StaffWindow window(FormId::frmSpawnList, "Invocar", "\\RECURSOS\\Staff\\Invocar.jpg", L::kWidth, L::kHeight);

void DrawSpawnList() {
  if (!window.Begin()) return;
  SpawnListView& v = StaffWindows().SpawnList;
  SlotListBox("##lstCriaturas", L::kList, v.lstCriaturas, v.Selected);
  const bool doubleClicked = ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  if (SlotButton(L::kSummon, "Invocar") || doubleClicked || window.KeyPressedHere(ImGuiKey_Enter))
    window.Later(SummonSelectedCreature);
  window.CloseButton(L::kExit, "Salir");
  window.End();
}

}  // namespace

void RegisterSpawnListView() { window.Register(DrawSpawnList); }

}  // namespace kal
