#include "ui/game/main_window_shortcuts.h"

#include <SDL.h>
#include <imgui.h>

#include <cstring>
#include <string>

#include "audio/audio.h"
#include "core/console.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/main_window_view.h"
#include "engine/characters.h"
#include "protocol/guild_writers.h"
#include "protocol/party_duel_writers.h"
#include "protocol/staff_writers.h"
#include "protocol/status_writers.h"
#include "protocol/typed_line_parser.h"
#include "ui/form_views.h"
#include "ui/game/main_window_mouse.h"
#include "ui/ui_frame.h"
#include "platform/sdl/game_window.h"

namespace kal {
namespace {

void Click() { Audio().PlayWave("click.Wav"); }
void Hint(const char* text) { AddToConsole(MainConsole(), text, 0, 200, 200, false, false, true); }

// A caption at (x, y); true on a click.
bool Caption(float x, float y, const char* text, bool* doubleClicked = nullptr, bool* hovered = nullptr) {
  ImGui::SetCursorPos(ImVec2(x, y));
  const char* end = std::strstr(text, "##");  // what follows "##" names the control
  ImGui::TextUnformatted(text, end);
  if (hovered) *hovered = ImGui::IsItemHovered();
  if (doubleClicked) *doubleClicked = ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  return ImGui::IsItemClicked();
}

void Minimise() {
  if (UiWindow() && UiWindow()->Window()) SDL_MinimizeWindow(UiWindow()->Window());
}

void DrawHoverLabels() {
  MainWindowView& v = MainView();
  // lblmapaname gives way to Coord while the pointer is over it.
  ImGui::SetCursorPos(ImVec2(584, 560));
  ImGui::InvisibleButton("lblmapaname", ImVec2(200, 16));
  const bool overMap = ImGui::IsItemHovered();
  const bool mapDouble = overMap && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  if (overMap && ImGui::IsItemClicked()) {
    Click();
    Hint("Presiona doble click para abrir el mapa del mundo.");
  }
  if (mapDouble) Forms().Show("frmMapa", false, "frmMain");
  ImGui::SetCursorPos(ImVec2(584, 560));
  ImGui::TextUnformatted(overMap ? v.Coord.c_str() : v.MapName.c_str());

  // lvllbl gives way to the experience percentage.
  ImGui::SetCursorPos(ImVec2(584, 16));
  ImGui::InvisibleButton("lvllbl", ImVec2(120, 16));
  const bool overLevel = ImGui::IsItemHovered();
  if (ImGui::IsItemClicked()) ShowExperienceText();
  ImGui::SetCursorPos(ImVec2(584, 16));
  const std::string level = overLevel ? v.ExpPercent + "%" : "Nivel " + v.Level;
  ImGui::TextUnformatted(level.c_str());
}

void DrawWorldMap() {
  ImGui::TextUnformatted("Mapa del mundo");
  ImGui::Dummy(ImVec2(400, 300));
  ImGui::TextUnformatted("Cerrar");
  if (ImGui::IsItemClicked()) {
    Click();
    Forms().Unload("frmMapa");
  }
}

}  // namespace

void DrawMainShortcuts() {
  DrawHoverLabels();
  bool twice = false;
  if (Caption(584, 440, "Online##Label6")) ProcessTypedLine("/ONLINE");
  if (Caption(650, 440, "Party")) WritePartyAction(1);  // ImagePARTY
  if (Caption(584, 456, "Quests", &twice)) {
    Click();
    Hint("Presiona doble click para ver la informaci\xC3\xB3n de tus quests.");
  }
  if (twice) WriteQuestInfo();
  if (Caption(650, 456, "Ranking", &twice)) {
    Click();
    Hint("Presiona doble click para abrir el Ranking de Personajes.");
  }
  if (twice) Forms().Show("frmRanking", false, "frmMain");
  if (Caption(584, 472, "Opciones")) {
    Click();
    Forms().Show("frmOpciones", false, "frmMain");
  }
  if (Caption(650, 472, "Clanes")) {
    Click();
    Forms().Unload("frmGuildLeader");
    WriteClanWindowRequest();
  }
  if (Caption(716, 472, "Estad\xC3\xADsticas")) Forms().Show("frmEstadisticas", false, "frmMain");
  if (Caption(584, 488, "Drag")) WriteDragSafeToggle();  // IconosegD
  if (Caption(650, 488, "Eventos##Label3")) {
    Click();
    MsgBox("Desactivado Temporalmente");
  }
  if (Caption(716, 488, "Duelos##lblFPS")) Forms().Show("frmDuelos", false, "frmMain");
  if (Caption(760, 4, "_##Minimizar")) {
    Click();
    Minimise();
  }
  if (IsUserGameMaster()) {
    if (Caption(584, 504, "Cr de 5 Seg")) ProcessTypedLine("/cr 5");
    if (Caption(670, 504, "Invisible")) ProcessTypedLine("/invisible");
    if (Caption(584, 520, "Trabajo")) WriteTrabajando();
    if (Caption(650, 520, "Panel 1")) Forms().Show("frmPanelGm", false, "frmMain");
    if (Caption(716, 520, "Panel 2")) Forms().Show("frmPanelGMS", false, "frmMain");
  }
}

void RegisterWorldMapWindow() { RegisterFormView("frmMapa", DrawWorldMap); }

}  // namespace kal
