/*
 * Hooks the load steps of the merchant, bank, player-trade and exchange windows to their show
 * events, and the amount window's unload step to its unload, through the form registry.
 */
#include "trade/trade_window_actions.h"

#include "core/forms.h"
#include "trade/amount_window.h"
#include "trade/bank_window.h"
#include "trade/exchange_window_actions.h"
#include "trade/merchant_window.h"
#include "trade/player_trade_window.h"

namespace kal {

void InstallTradeWindowActions() {
  Forms().OnShow(FormId::frmComerciar, MerchantWindowLoaded);
  Forms().OnShow(FormId::frmBancoObj, BankWindowLoaded);
  Forms().OnShow(FormId::frmComerciarUsu, PlayerTradeWindowLoaded);
  Forms().OnShow(FormId::FrmCanje, ExchangeWindowLoaded);
  Forms().OnUnload(FormId::FrmCantidad, AmountWindowUnloaded);
}

}  // namespace kal
