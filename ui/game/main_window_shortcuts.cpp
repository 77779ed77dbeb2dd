/*
 * Draws the side panel's shortcut captions as a grid of invisible buttons with text on them. It
 * also draws the map-name and level hover labels, the minimise and close marks, and two extra rows
 * for game masters. Each click is turned directly into an action: a click sound and a console
 * hint, a form shown, a protocol write or a typed command. Quests, Ranking and the map name give a
 * hint on the first click and act only on a double click.
 */
#include "ui/game/main_window_shortcuts.h"

#include <SDL.h>
#include <imgui.h>

#include <cstring>
#include <string>

#include "audio/audio.h"
#include "core/console.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/session_state.h"
#include "core/shutdown_question.h"
#include "core/views/main_window_view.h"
#include "dialogs/skills_window.h"
#include "engine/characters.h"
#include "protocol/guild_writers.h"
#include "protocol/party_duel_writers.h"
#include "protocol/staff_writers.h"
#include "protocol/status_writers.h"
#include "protocol/typed_line_parser.h"
#include "game/main_window_mouse.h"
#include "ui/game/main_window_panel.h"
#include "ui/widgets/graphical_button.h"
#include "ui/ui_frame.h"
#include "platform/sdl/game_window.h"

namespace kal {
namespace {

void Click() { Audio().PlayWave("click.Wav"); }
void Hint(const char* text) { AddToConsole(MainConsole(), text, 0, 200, 200, false, false, true); }

namespace L = main_layout;

// A caption on the slot of the shortcut grid at (column, row); true on a click.
bool Caption(int column, int row, const char* text, bool* doubleClicked = nullptr) {
  // Cells lie kShortcutWidth apart across and kShortcutStep apart down from the grid's corner.
  const float x = static_cast<float>(L::kShortcutsLeft + column * L::kShortcutWidth);
  const float y = static_cast<float>(L::kShortcutsTop + row * L::kShortcutStep);
  ImGui::SetCursorPos(ImVec2(x, y));
  const char* end = std::strstr(text, "##");  // what follows "##" names the control
  // Only the text before ## is shown, and the full text stays the ImGui id. "Quests##ImageQUest"
  // shows Quests and is named ImageQUest. Without ## the whole text is both caption and name.
  const std::string caption(text, end ? static_cast<size_t>(end - text) : std::strlen(text));
  // Four pixels narrower than the cell, so neighbouring buttons do not touch.
  const bool clicked = ImGui::InvisibleButton(text, ImVec2(L::kShortcutWidth - 4, L::kShortcutHeight));
  // The control name decides the hand pointer: Label3 and lblFPS get it, ImageQUest does not.
  HandOverLabel(end ? end + 2 : text);
  // Written on every call, so a flag shared by several calls holds the answer of the last caption.
  if (doubleClicked) *doubleClicked = ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  const ImU32 colour = ImGui::IsItemHovered() ? IM_COL32(255, 240, 170, 255) : IM_COL32(240, 226, 190, 255);
  DrawWindowText(x + 4, y + 1, caption, colour);
  return clicked;
}

void Minimise() {
  // There is nothing to minimise without a window.
  if (UiWindow() && UiWindow()->Window()) SDL_MinimizeWindow(UiWindow()->Window());
}

void DrawHoverLabels() {
  MainWindowView& v = MainView();
  // lblmapaname gives way to Coord while the pointer is over it.
  ImGui::SetCursorPos(ImVec2(L::kMapName.x, L::kMapName.y));
  ImGui::InvisibleButton("lblmapaname", ImVec2(L::kMapName.w, L::kMapName.h));
  HandOverLabel("lblmapaname");
  const bool overMap = ImGui::IsItemHovered();
  const bool mapDouble = overMap && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  // The first click of a double click arrives here too, so a double click plays the sound, shows
  // the hint and opens the map.
  if (overMap && ImGui::IsItemClicked()) {
    Click();
    Hint("Presiona doble click para abrir el mapa del mundo.");
  }
  if (mapDouble) Forms().Show(FormId::frmMapa, FormId::frmMain);
  DrawWindowText(L::kMapName.x, L::kMapName.y, overMap ? v.Coord : v.MapName);

  // lvllbl gives way to the experience percentage.
  ImGui::SetCursorPos(ImVec2(L::kLevel.x, L::kLevel.y));
  ImGui::InvisibleButton("lvllbl", ImVec2(L::kLevel.w, L::kLevel.h));
  const bool overLevel = ImGui::IsItemHovered();
  // lvllbl does not start with any HandOverLabel prefix, so the hand pointer is shown here
  // directly.
  if (overLevel) ShowHandPointer();
  if (ImGui::IsItemClicked()) ShowExperienceText();
  DrawWindowText(L::kLevel.x, L::kLevel.y, LevelLabelText(v, overLevel));
}

}  // namespace

void DrawMainShortcuts() {
  DrawHoverLabels();
  // Shared by Quests and Ranking; each Caption call overwrites it just before the check that
  // follows it.
  bool twice = false;
  if (Caption(0, 0, "Quests##ImageQUest", &twice)) {
    Click();
    Hint("Presiona doble click para ver la informaci\xC3\xB3n de tus quests.");
  }
  if (twice) WriteQuestInfo();
  if (Caption(1, 0, "Ranking##ImageRanking", &twice)) {
    Click();
    Hint("Presiona doble click para abrir el Ranking de Personajes.");
  }
  if (twice) Forms().Show(FormId::FrmRanking, FormId::frmMain);
  if (Caption(2, 0, "Opciones##imgOpciones")) {
    Click();
    Forms().Show(FormId::frmOpciones, FormId::frmMain);
  }
  if (Caption(0, 1, "Clanes##imgClanes")) {
    Click();
    Forms().Unload(FormId::frmGuildLeader);
    WriteClanWindowRequest();
  }
  if (Caption(1, 1, "Estad\xC3\xADsticas##imgEstadisticas")) {
    Click();
    OpenSkillsWindow();
  }
  // imgAsignarSkill is there only while free skill points wait to be spent.
  if (Session().UnassignedSkillPoints > 0 && Caption(2, 1, "Skills##imgAsignarSkill")) OpenSkillsWindow();
  if (Caption(0, 2, "Grupo##ImagePARTY")) WritePartyAction(1);
  if (Caption(1, 2, "Eventos##Label3")) {
    Click();
    MsgBox("Desactivado Temporalmente");
  }
  // lblFPS: the frame rate once in game; a click opens the duels window.
  if (Caption(2, 2, (MainView().Fps + "##lblFPS").c_str())) Forms().Show(FormId::FrmDuelos, FormId::frmMain);
  ImGui::SetCursorPos(ImVec2(L::kMinimise.x, L::kMinimise.y));
  const bool minimise = ImGui::InvisibleButton("lblMinimizar", ImVec2(L::kMinimise.w, L::kMinimise.h));
  HandOverLabel("lblMinimizar");
  if (minimise) Minimise();
  // The minimise and close controls show only a single character each.
  DrawWindowText(L::kMinimise.x + 3, L::kMinimise.y, "_");
  ImGui::SetCursorPos(ImVec2(L::kClose.x, L::kClose.y));
  const bool close = ImGui::InvisibleButton("Cerrar", ImVec2(L::kClose.w, L::kClose.h));
  HandOverLabel("Cerrar");
  if (close) {
    Click();
    AskToCloseClient();
  }
  DrawWindowText(L::kClose.x + 3, L::kClose.y, "x");
  if (IsUserGameMaster()) {
    // The staff captions continue below the last normal row and exist only for a game master.
    const int staff = L::kShortcutRows;
    if (Caption(0, staff, "Cr de 5 Seg##Labelgm3")) ProcessTypedLine("/cr 5");
    if (Caption(1, staff, "Invisible##Label1")) ProcessTypedLine("/invisible");
    if (Caption(2, staff, "Trabajo##Label5")) WriteTrabajando();
    if (Caption(0, staff + 1, "Panel 1##Labelgm4")) Forms().Show(FormId::frmPanelGm, FormId::frmMain);
    if (Caption(1, staff + 1, "Panel 2##Labelgm44")) Forms().Show(FormId::frmPanelGMS, FormId::frmMain);
  }
}

}  // namespace kal
