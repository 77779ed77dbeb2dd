/*
 * Toggles the safe indicators and the work and spell macros by printing a console line and
 * changing MainView, Session and Engine state.
 */
#include "protocol/game_window_actions.h"

#include "core/console.h"
#include "core/console_fonts.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "engine/tile_engine.h"

namespace kal {

void ControlSM(int index, bool show) {
  MainWindowView& view = MainView();
  if (index == 1) {
    AddToConsole(MainConsole(), show ? "SEGURO ACTIVADO" : "SEGURO DESACTIVADO", show ? 0 : 255, show ? 255 : 0, 0,
                 true, false, true);
    // The safe's caption is "X" when show is false; the drag safe's is "X" when show is true.
    view.SafeCaption = show ? "" : "X";
  } else if (index == 2) {
    AddToConsole(MainConsole(), show ? "DRAG DESACTIVADO" : "DRAG ACTIVADO", show ? 255 : 0, show ? 0 : 255, 0,
                 true, false, true);
    view.DragSafeCaption = show ? "X" : "";
  }
}

void ActivarMacroTrabajo() {
  // In combat mode the macro refuses to start and no flag changes.
  if (Session().UserCombatMode) {
    PrintConsoleFont(MainConsole(), "No puedes trabajar en modo combate.", 1, true);
    return;
  }
  Engine().WorkMacroRunning = true;
  AddToConsole(MainConsole(), "Empiezas a trabajar", 0, 200, 200, false, false, true);
  ControlSM(4, true);
}

void DesactivarMacroTrabajo() {
  Engine().WorkMacroRunning = false;
  // Stopping also clears the last crafted object, the pending action and the crosshair pointer;
  // starting sets none of them.
  Session().LastCraftedObject = 0;
  Session().PendingAction = 0;
  MainView().CrosshairPointer = false;
  AddToConsole(MainConsole(), "Dejas de trabajar", 0, 200, 200, false, false, true);
  ControlSM(4, false);
}

void DesactivarMacroHechizos() {
  MainView().SpellMacroOn = false;
  ControlSM(3, false);
}

}  // namespace kal
