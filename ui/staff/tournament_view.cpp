// frmPanelTorneo ("TORNEOS"): "Nuevo torneo" with its lists, boxes and check boxes; the
// running events with their "X"; and, behind "CLICKEAME PARA INVASIONES", the invasions.
#include <imgui.h>

#include "core/views/event_windows.h"
#include "core/views/staff_layout.h"
#include "staff/tournament_panel.h"
#include "ui/staff/staff_views.h"
#include "ui/staff/staff_window.h"

namespace kal {
namespace {

namespace L = tournament_layout;

// The window for this form, kept for the program's life; its Later slot holds at most one queued
// job.
StaffWindow window(FormId::frmPanelTorneo, "TORNEOS", "\\RECURSOS\\Staff\\Torneos.jpg", L::kWidth, L::kHeight);

// A list that shows "Vacio" while nothing is chosen.
void Choice(const char* label, const char* id, const std::vector<std::string>& entries, int& chosen) {
  ImGui::TextUnformatted(label);
  ImGui::SameLine(150);
  ImGui::SetNextItemWidth(120);
  const char* shown = chosen >= 0 && size_t(chosen) < entries.size() ? entries[size_t(chosen)].c_str() : "Vacio";
  if (!ImGui::BeginCombo(id, shown)) return;
  for (size_t i = 0; i < entries.size(); ++i)
    if (ImGui::Selectable(entries[i].c_str(), chosen == int(i))) chosen = int(i);
  ImGui::EndCombo();
}

// captions and states must each hold at least count elements. A new row starts whenever i is a
// multiple of perRow: with perRow 3, boxes 0, 3 and 6 begin rows.
void CheckRow(const std::string_view* captions, bool* states, size_t count, size_t perRow) {
  for (size_t i = 0; i < count; ++i) {
    if (i % perRow != 0) ImGui::SameLine();
    ImGui::Checkbox(std::string(captions[i]).c_str(), &states[i]);
  }
}

void DrawNewTournament() {
  NewTournamentChoices& c = EventWindows().PanelTorneo.New;
  // Empty, so the two prize lists open with no entries and always show "Vacio".
  static const std::vector<std::string> kNoEntries;
  // A bordered 300 by 428 child holds the form; everything up to EndChild scrolls inside it.
  ImGui::BeginChild("##nuevo", ImVec2(300, 428), true);
  ImGui::TextUnformatted("Nuevo torneo");
  Choice("Modalidad:", "##cmbModality", ModalityEntries(), c.cmbModality);
  Choice("Cupos:", "##cmbQuotas", QuotaEntries(), c.cmbQuotas);
  Choice("Nivel mínimo:", "##cmbLvlMin", LevelEntries(), c.cmbLvlMin);
  Choice("Nivel máximo:", "##cmbLvlMax", LevelEntries(), c.cmbLvlMax);
  Choice("Oro inscripción:", "##cmbOro", GoldFeeEntries(), c.cmbOro);
  Choice("Kvp inscripción:", "##cmbKvp", KvpFeeEntries(), c.cmbKvp);
  Choice("Tiempo para cancelar:", "##cmbCancel", MinuteEntries(), c.cmbCancel);
  Choice("Tiempo para comenzar:", "##cmbInit", MinuteEntries(), c.cmbInit);
  Choice("Cantidad por TEAM:", "##cmbTeam", TeamEntries(), c.cmbTeam);
  Choice("Kvp Premio:", "##cmbKvpPremio", kNoEntries, c.cmbKvpPremio);
  Choice("Oro Premio:", "##cmbOroPremio", kNoEntries, c.cmbOroPremio);
  ImGui::TextUnformatted("Limite de rojas:");
  ImGui::SameLine(150);
  StaffTextBox("##txtRojas", c.txtRojas, 120);
  ImGui::TextUnformatted("Objeto Premio:");
  ImGui::SameLine(150);
  StaffTextBox("##txtObjPremio", c.txtObjPremio, 120);
  ImGui::Checkbox("Dar poso acumulado", &c.chkAcum);
  ImGui::SameLine();
  ImGui::Checkbox("Valen items [ORO]", &c.chkItem);
  ImGui::TextUnformatted("Clases permitidas");
  CheckRow(kClassBoxes.data(), c.chkClass.data(), kClassBoxes.size(), 3);
  ImGui::TextUnformatted("Facciones permitidas");
  CheckRow(kFactionBoxes.data(), c.chkFaccion.data(), kFactionBoxes.size(), 2);
  ImGui::EndChild();
  // Enter counts only while this window has the keyboard. The job reads the choices at its run, at
  // the next Begin, not as they were at the click.
  if (SlotButton(L::kCreate, "OK!") || window.KeyPressedHere(ImGuiKey_Enter))
    window.Later([] { CreateTournament(EventWindows().PanelTorneo.New); });
}

void DrawRunningEvents() {
  TournamentView& v = EventWindows().PanelTorneo;
  ImGui::SetCursorPos(ImVec2(float(L::kAskRunning.x), 36));
  ImGui::TextUnformatted("Información de los eventos");
  if (SlotButton(L::kAskRunning, "Solicitar eventos en curso")) window.Later(RequestRunningEvents);
  ImGui::SetCursorPos(ImVec2(float(L::kRunning.x), float(L::kRunning.y - 18)));
  ImGui::TextUnformatted("Eventos disponibles:");
  // A copy: the list writes the clicked row into chosen, not into v.SelectedCurso. The clicked
  // index reaches ChooseRunningEvent by value in the queued job.
  int chosen = v.SelectedCurso;
  if (SlotListBox("##cmbModalityCurso", L::kRunning, v.cmbModalityCurso, chosen))
    window.Later([chosen] { ChooseRunningEvent(chosen); });
  // The "X" is drawn, and can be pressed, only while lblCloseVisible is set.
  if (v.lblCloseVisible && SlotButton(L::kCloseEvent, "X")) window.Later(CloseRunningEvent);
  ImGui::SetCursorPos(ImVec2(float(L::kRunning.x), float(L::kRunning.y + L::kRunning.h + 8)));
  ImGui::BeginChild("##curso", ImVec2(0, 170), true);
  ImGui::TextUnformatted("Información del evento seleccionado");
  for (const std::string* label : {&v.lblQuotasCurso, &v.lblNivelCurso, &v.lblOroCurso, &v.lblKvpCurso})
    ImGui::TextUnformatted(label->c_str());
  // Reset to -1 every frame, so a click on a user row highlights nothing afterwards and is not
  // kept.
  int none = -1;
  StaffList("##lstUsers", v.lstUsers, none, 200, 4);
  ImGui::EndChild();
}

void DrawInvasions() {
  InvasionChoices& v = EventWindows().PanelTorneo.Invasion;
  // Only the button below sets Shown, and nothing in this file clears it, so the invasion box
  // stays open once revealed.
  if (!v.Shown) {
    if (ImGui::Button("CLICKEAME PARA INVASIONES")) v.Shown = true;
    return;
  }
  ImGui::BeginChild("##PicInvasiones", ImVec2(290, 136), true);
  ImGui::TextUnformatted("Invasiones automáticas");
  ImGui::TextUnformatted("Nombre:");
  ImGui::SameLine(80);
  StaffTextBox("##txtName", v.txtName, 200);
  ImGui::SetNextItemWidth(270);
  StaffTextBox("##txtDesc", v.txtDesc, 270);
  ImGui::TextUnformatted("Invasión:");
  ImGui::SameLine(80);
  StaffTextBox("##txtInvasion", v.txtInvasion, 40);
  ImGui::SameLine(140);
  ImGui::TextUnformatted("Mapa:");
  ImGui::SameLine(190);
  StaffTextBox("##txtMap", v.txtMap, 40);
  if (ImGui::Button("ABRIR")) window.Later(OpenInvasion);
  ImGui::SameLine();
  if (ImGui::Button("CERRAR")) window.Later(CloseInvasion);
  ImGui::Button("SOLICITAR LISTA DE INVASIONES [AYUDA GM]");  // a caption only: it never asked for anything
  ImGui::EndChild();
}

void DrawTournament() {
  if (!window.Begin()) return;
  DrawNewTournament();
  DrawRunningEvents();
  // The invasion area lines up with the running events list and starts at y 392 whatever the
  // sections above took.
  ImGui::SetCursorPos(ImVec2(float(L::kRunning.x), 392));
  ImGui::BeginGroup();
  DrawInvasions();
  ImGui::EndGroup();
  window.CloseButton(L::kClose);
  window.End();
}

}  // namespace

void RegisterTournamentView() { window.Register(DrawTournament); }

}  // namespace kal
