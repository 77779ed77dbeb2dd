#pragma once
// Merchant, bank and player-trade windows as the handlers fill them.
#include <string>

#include "core/console.h"
#include "core/graphical_inventory.h"
#include "core/views/inventory_grid.h"

namespace kal {

struct MerchantView {  // frmComerciar
  InventoryGrid User;  // picInvUser
  InventoryGrid Npc;   // picInvNpc
  // The grid controls over them: selection and drags.
  clsGrapchicalInventory UserControl;
  clsGrapchicalInventory NpcControl;
  std::string Amount = "1";  // cantidad
  bool AmountEnabled = true;
  std::string Labels[3] = {"Haz Click en algun item m\xC3\xA1s informaci\xC3\xB3n.", "", ""};  // Label1(0..2)
  bool RangeVisible = true;  // Label1(2)
  bool NpcClickedLast = false;
};

struct BankView {  // frmBancoObj
  InventoryGrid Bank;  // PicBancoInv
  InventoryGrid User;  // picInv
  clsGrapchicalInventory BankControl;
  clsGrapchicalInventory UserControl;
  std::string UserGold = "0";  // lblUserGld
  std::string Amount = "1";      // cantidad
  std::string GoldAmount = "1";  // CantidadOro
  // Label1(6), (4), (5), (7): the bank item's name, maximum hit, minimum hit, defence range.
  std::string BankLabels[4];
  bool BankDetailsVisible = false;
  // Label1(0), (1), (2), (3): the user item's name, maximum hit, minimum hit, maximum defence.
  std::string UserLabels[4];
  bool UserDetailsVisible = false;
  bool LasActionBuy = false;
  bool NoPuedeMover = false;
};

struct AmountView {  // FrmCantidad
  std::string Text;  // Text1
  // Opened by a drop on a tile with Shift held: the drag ends when the window goes.
  bool EndsDragOnClose = false;
};

struct PlayerTradeView {  // frmComerciarUsu
  InventoryGrid User;        // picInvComercio
  InventoryGrid OwnOffer;    // picInvOfertaProp
  InventoryGrid OtherOffer;  // picInvOfertaOtro
  InventoryGrid OwnGold;         // picInvOroProp
  InventoryGrid OwnGoldOffer;    // picInvOroOfertaProp
  InventoryGrid OtherGoldOffer;  // picInvOroOfertaOtro
  // The grid controls over them: the selections the buttons work on.
  clsGrapchicalInventory UserControl;
  clsGrapchicalInventory OwnOfferControl;
  clsGrapchicalInventory OtherOfferControl;
  clsGrapchicalInventory OwnGoldControl;
  clsGrapchicalInventory OwnGoldOfferControl;
  clsGrapchicalInventory OtherGoldOfferControl;
  ConsoleModel CommerceConsole;
  bool AcceptRejectEnabled = false;
  bool ConfirmEnabled = false;
  std::string Amount;  // txtAgregar: digits only
  bool AmountEnabled = true;
  bool AddRemoveVisible = true;  // imgAgregar, imgQuitar: hidden once the offer is confirmed
  std::string ChatText;     // SendTxt
  std::string PendingChat;  // the last accepted content of SendTxt
};

inline MerchantView& MerchantWindow() {
  static MerchantView view;
  return view;
}
inline BankView& BankWindow() {
  static BankView view;
  return view;
}
inline AmountView& AmountWindow() {
  static AmountView view;
  return view;
}
inline PlayerTradeView& PlayerTradeWindow() {
  static PlayerTradeView view;
  return view;
}

}  // namespace kal
