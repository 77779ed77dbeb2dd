#include "net/handlers/set_connected.h"

#include <exception>
#include <string>

#include "core/error_log.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "net/connection_state.h"
#include "protocol/account_data.h"
#include "protocol/game_window_actions.h"

namespace kal {

void SetConnected() {
  int line = 0;
  try {
    line = 1;
    Connection().Connected = true;
    line = 2;
    Forms().Unload(FormId::frmCrearPersonaje);
    Forms().Unload(FormId::frmConnect);
    Forms().Unload(FormId::FrmCuenta);
    line = 3;
    // The name the user entered the game with: the own character may not have arrived yet.
    MainView().Name = Account().CharacterName;
    line = 4;
    Forms().Show(FormId::frmMain);
    // Line 5, the staff shortcuts: the window shows them while the own character's rank
    // is 1 to 5, which it may only learn after this call.
    line = 6;
    ControlSM(3, false);
    ControlSM(4, false);
    line = 7;
    Process().ShowFpsLabel = true;
    Session().MovementHeld = false;
    Connection().ServerEchoLongs = {};
  } catch (const std::exception& e) {
    WriteErrorLog("Error en SetConnected. N\xC3\xBA" "mero 0 Descripci\xC3\xB3" "n: " + std::string(e.what()) +
                  " linea " + std::to_string(line));
  }
}

}  // namespace kal
