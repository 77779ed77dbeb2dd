#pragma once
// frmBancoObj's work: details of the clicked items, the deposit and withdraw buttons and
// drags, and the gold buttons. The server answers every request.
namespace kal {

void BankWindowLoaded();

void BankGridClicked();  // PicBancoInv
void BankUserClicked();  // picInv

void BankWithdrawButton();  // Image1(0): the selected bank item
void BankDepositButton();   // Image1(1): the selected player item
void BankDepositGoldButton();   // imgDepositarOro
void BankWithdrawGoldButton();  // imgRetirarOro
void BankCloseButton();  // imgCerrar: asks; the window goes with the server's answer

// The release of a drag that began on a grid, in that grid's own pixels.
void BankGridReleased(int x, int y);
void BankUserReleased(int x, int y);

}  // namespace kal
