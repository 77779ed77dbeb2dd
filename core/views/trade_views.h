#pragma once
// Merchant, bank and player-trade windows as the handlers fill them.
#include <string>

#include "core/console.h"
#include "core/views/inventory_grid.h"

namespace kal {

struct MerchantView {  // frmComerciar
  InventoryGrid User;  // picInvUser
  InventoryGrid Npc;   // picInvNpc
};

struct BankView {  // frmBancoObj
  InventoryGrid Bank;  // PicBancoInv
  InventoryGrid User;  // picInv
  std::string UserGold;  // lblUserGld
  bool LasActionBuy = false;
  bool NoPuedeMover = false;
};

struct PlayerTradeView {  // frmComerciarUsu
  InventoryGrid User;        // picInvComercio
  InventoryGrid OwnOffer;    // picInvOfertaProp
  InventoryGrid OtherOffer;  // picInvOfertaOtro
  InventoryGrid OwnGold;         // picInvOroProp
  InventoryGrid OwnGoldOffer;    // picInvOroOfertaProp
  InventoryGrid OtherGoldOffer;  // picInvOroOfertaOtro
  ConsoleModel CommerceConsole;
  bool AcceptRejectEnabled = false;
  bool ConfirmEnabled = false;
};

inline MerchantView& MerchantWindow() {
  static MerchantView view;
  return view;
}
inline BankView& BankWindow() {
  static BankView view;
  return view;
}
inline PlayerTradeView& PlayerTradeWindow() {
  static PlayerTradeView view;
  return view;
}

}  // namespace kal
