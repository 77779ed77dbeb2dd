#include "net/handlers/session_lifetime.h"

#include "core/console.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/event_windows.h"
#include "core/views/main_window_view.h"
#include "core/views/social_windows.h"
#include "engine/characters.h"
#include "engine/damage_numbers.h"
#include "engine/dialogs.h"
#include "engine/guild_dialogs.h"
#include "engine/tile_engine.h"
#include "protocol/statistics_request.h"

namespace kal {

void ResetGameSessionLifetime() {
  // What the player was doing.
  Engine().WorkMacroRunning = false;  // the game window's macrotrabajo timer follows it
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

  // The game window lives on, showing nothing of the session that ended.
  MainView() = MainWindowView{};
  MainConsole().Clear();
  GuildDialogs().RemoveDialogs();
}

}  // namespace kal
