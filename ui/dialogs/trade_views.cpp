/*
 * Installs the trade window actions, then registers the merchant, bank, amount and player-trade
 * views.
 */
#include "ui/dialogs/trade_views.h"

#include "trade/trade_window_actions.h"

namespace kal {

void RegisterTradeWindows() {
  InstallTradeWindowActions();
  RegisterMerchantWindow();
  RegisterBankWindow();
  RegisterAmountWindow();
  RegisterPlayerTradeWindow();
}

}  // namespace kal
