/*
 * Runs the steps of entering the game in a fixed order, through hooks that other code installs in
 * one shared SetConnectedSteps; an empty hook is skipped. The account windows are unloaded and the
 * game window shown before the staff shortcuts and macro indicators are set. A std::exception ends
 * the sequence with a log line naming the last step reached.
 */
#include "core/set_connected.h"

#include <exception>
#include <string>

#include "core/error_log.h"
#include "core/forms.h"
#include "core/process_state.h"

namespace kal {
namespace {

void Run(const std::function<void()>& step) {
  if (step) step();
}

}  // namespace

SetConnectedSteps& SetConnectedHooks() {
  static SetConnectedSteps steps;
  return steps;
}

void SetConnected() {
  SetConnectedSteps& hooks = SetConnectedHooks();
  // Each step number is set before its step runs, so the log names the step that threw, e.g.
  // "linea 4" when showing the game window fails.
  int line = 0;
  try {
    line = 1;
    Run(hooks.MarkConnected);
    line = 2;
    Forms().Unload(FormId::frmCrearPersonaje);
    Forms().Unload(FormId::frmConnect);
    Forms().Unload(FormId::FrmCuenta);
    line = 3;
    if (hooks.SetNameLabels)
      hooks.SetNameLabels(hooks.UserCharacterName ? hooks.UserCharacterName() : std::string());
    line = 4;
    Forms().Show(FormId::frmMain);
    line = 5;
    if (hooks.ShowStaffShortcuts) {
      const int rank = hooks.UserStaffRank ? hooks.UserStaffRank() : 0;
      hooks.ShowStaffShortcuts(rank >= 1 && rank <= 5);
    }
    line = 6;
    if (hooks.ControlSM) {
      hooks.ControlSM(3, false);
      hooks.ControlSM(4, false);
    }
    line = 7;
    Process().ShowFpsLabel = true;
    Run(hooks.ClearMovementHeld);
    Run(hooks.ResetServerEchoLongs);
  } catch (const std::exception& e) {
    WriteErrorLog("Error en SetConnected. N\xC3\xBA" "mero 0 Descripci\xC3\xB3" "n: " +
                  std::string(e.what()) + " linea " + std::to_string(line));
  }
}

}  // namespace kal
