#include "ui/all_views.h"

#include "ui/account/account_views.h"
#include "ui/dialogs/game_dialog_views.h"
#include "ui/clans/clan_views.h"
#include "ui/dialogs/trade_views.h"
#include "ui/game/main_window.h"
#include "ui/loading/loading_view.h"
#include "ui/market/market_views.h"
#include "ui/message_window_view.h"
#include "ui/social/social_views.h"
#include "ui/staff/staff_views.h"

namespace kal {

void RegisterAllViews() {
  RegisterLoadingView();
  RegisterAccountViews();
  RegisterMainWindow();  // with the windows it opens itself: map, key bindings, lines
  RegisterMessageWindowView();
  RegisterSocialViews();  // party, quests, rankings, profile, travel, tips
  RegisterClanViews();
  RegisterTradeWindows();
  RegisterGameDialogWindows();  // options, character sheet, crafting, trainer
  RegisterStaffViews();  // game-master panels, help requests, search, creature list
  RegisterMarketViews();  // exchange, duels, bets, character market
}

}  // namespace kal
