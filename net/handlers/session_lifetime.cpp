#include "net/handlers/session_lifetime.h"

#include "core/console.h"
#include "core/forms.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/event_windows.h"
#include "core/views/main_window_view.h"
#include "core/views/misc_views.h"
#include "core/views/social_windows.h"
#include "core/views/staff_windows.h"
#include "core/window_views.h"
#include "engine/characters.h"
#include "engine/damage_numbers.h"
#include "engine/dialogs.h"
#include "engine/guild_dialogs.h"
#include "engine/tile_engine.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "game/main_window_timers.h"
#include "protocol/statistics_request.h"

namespace kal {
namespace {

// Windows whose messages also come while they are closed (party requests, bank gold, trade
// chat...): what came after the unload is still there when the game ends.
constexpr FormId kFilledWhileClosed[] = {
    FormId::frmParty,      FormId::frmUserRequest,  FormId::frmBancoObj,         FormId::frmComerciarUsu,
    FormId::FrmApuestasGM, FormId::frmPanelTorneo, FormId::frmPanelSeguimiento,
};

}  // namespace

void ResetGameSessionLifetime() {
  // What the player was doing: the talk box and its modes, the keyboard's focus, an armed
  // spell or click, a drag, the work macro (its timer follows it) and the timers' counts.
  MainInput() = MainWindowInput{};
  MainMouse() = MainWindowMouse{};
  RestartMainWindowTimers();
  Engine().WorkMacroRunning = false;
  CancelStatisticsRequest();
  StopFireSound();
  ResetViewScroll();
  MainInventory().DeselectItem();
  MainInventory().uMoveItem = MainInventory().sMoveItem = false;
  // An exchange left open must not keep the next session's item actions and talk key dead.
  EventWindows().Canje = ExchangeView{};

  // What the server told: the player's values, the characters and what hangs on them.
  ResetSessionState();
  ResetCharacters();
  ClearAllDamageNumbers();
  OverheadDialogs().RemoveAllDialogs();
  SocialWindows().Guilds = GuildListsKept{};
  CraftingWindows() = CraftingView{};  // its lines go with the session's craft indexes
  StaffWindows().Integrity = IntegrityView{};
  for (FormId form : kFilledWhileClosed) ResetWindowView(form);

  // The game window lives on, showing nothing of the session that ended.
  MainView() = MainWindowView{};
  MainConsole().Clear();
  GuildDialogs().RemoveDialogs();
}

}  // namespace kal
