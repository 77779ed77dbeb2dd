// FrmApuestasGM ("Realización de apuestas"): a new round of bets, who has bet and the
// stakes, and the prize.
#include <imgui.h>

#include "core/views/event_windows.h"
#include "core/views/staff_layout.h"
#include "staff/bets_panel.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

namespace L = staff_bets_layout;

// The one window object for this form, at namespace scope so it lives as long as the program; it
// holds the form's single pending click job and its background picture.
StaffWindow window(FormId::FrmApuestasGM, "Realización de apuestas",
                   "\\RECURSOS\\Staff\\ApuestasGM.jpg", L::kWidth, L::kHeight);

// A list that shows "Seleccionar" while nothing is chosen.
void Choice(const char* id, const std::vector<std::string>& entries, int& chosen) {
  ImGui::SetNextItemWidth(120);
  // Out of range falls back to the placeholder: with three entries, chosen -1 or 5 shows
  // "Seleccionar", and only 0 to 2 show an entry.
  const char* shown = chosen >= 0 && size_t(chosen) < entries.size() ? entries[size_t(chosen)].c_str() : "Seleccionar";
  // BeginCombo is false while the list is closed, and EndCombo may only follow a true BeginCombo,
  // hence the early return.
  if (!ImGui::BeginCombo(id, shown)) return;
  for (size_t i = 0; i < entries.size(); ++i)
    if (ImGui::Selectable(entries[i].c_str(), chosen == int(i))) chosen = int(i);
  ImGui::EndCombo();
}

// The boxes and lists write straight into the shared view each frame. ENVIAR only queues
// SendNewBet, which runs at the next Begin and so reads the fields as they stand then.
void DrawNewBet() {
  BetsStaffView& v = EventWindows().ApuestasGM;
  ImGui::TextUnformatted("Nueva apuesta");
  ImGui::TextUnformatted("¿A quien se le va a apostar? (separados por ',')");
  StaffTextBox("##txtApuestas", v.txtApuestas, 420);
  ImGui::TextUnformatted("¿Cuantas personas podrán apostar máximo?");
  Choice("##cmbAmount", BetAmountEntries(), v.cmbAmount);
  ImGui::TextUnformatted("Tiempo que tienen los usuarios en apostar (en minutos) :");
  Choice("##cmbTime", BetTimeEntries(), v.cmbTime);
  ImGui::TextUnformatted("Una breve descripción que quieras poner:");
  StaffTextBox("##txtDesc", v.txtDesc, 420);
  if (SlotButton(L::kSend, "ENVIAR")) window.Later(SendNewBet);
}

void DrawBetsSoFar() {
  BetsStaffView& v = EventWindows().ApuestasGM;
  // Puts this section 8 pixels under the send button's bottom edge: a slot at y 300 with height 24
  // gives y 332.
  ImGui::SetCursorPos(ImVec2(8, float(L::kSend.y + L::kSend.h + 8)));
  ImGui::Separator();
  ImGui::TextUnformatted("Apuestas de los personajes");
  StaffList("##lstUsers", v.lstUsers, v.SelectedUser, 200, 5);
  ImGui::SameLine();
  ImGui::BeginGroup();
  ImGui::TextUnformatted(v.lblKvp.c_str());
  ImGui::TextUnformatted(v.lblGld.c_str());
  // Later keeps one job, so of two presses in one frame only the later one runs.
  if (ImGui::Button("ACTUALIZAR INFORMACIÓN")) window.Later(RefreshBets);
  if (ImGui::Button("CANCELAR APUESTAS")) window.Later(CancelBets);
  ImGui::EndGroup();
}

void DrawPrize() {
  BetsStaffView& v = EventWindows().ApuestasGM;
  ImGui::Separator();
  ImGui::TextUnformatted("Otorgar PREMIO (Se cierra el sistema)");
  ImGui::TextUnformatted("Elige el nombre de la apuesta");
  StaffTextBox("##txtApuesta", v.txtApuesta, 200);
  ImGui::SameLine();
  if (ImGui::Button("OTORGAR PREMIO")) window.Later(AwardBet);
}

// When Begin returns false, the queued job has hidden the window; the sections and End are then
// skipped for this frame.
void DrawBets() {
  if (!window.Begin()) return;
  DrawNewBet();
  DrawBetsSoFar();
  DrawPrize();
  window.CloseButton(L::kClose);
  window.End();
}

}  // namespace

void RegisterBetsView() { window.Register(DrawBets); }

}  // namespace kal
