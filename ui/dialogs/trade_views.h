#pragma once
// The merchant, bank, amount and player-trade windows (frmComerciar, frmBancoObj,
// FrmCantidad, frmComerciarUsu).
namespace kal {

// Registers the four views and their windows' load and unload steps.
void RegisterTradeWindows();

void RegisterMerchantWindow();
void RegisterBankWindow();
void RegisterAmountWindow();
void RegisterPlayerTradeWindow();

}  // namespace kal
