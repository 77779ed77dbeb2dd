#pragma once
// The merchant, bank and amount windows (frmComerciar, frmBancoObj, FrmCantidad).
namespace kal {

// Registers the three views and their windows' load and unload steps.
void RegisterTradeWindows();

void RegisterMerchantWindow();
void RegisterBankWindow();
void RegisterAmountWindow();

}  // namespace kal
