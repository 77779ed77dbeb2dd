/*
 * Handles the bank window's two grids, the bank's slots and the player's inventory. Clicks fill
 * the detail labels, and the buttons and drags send take or put requests for the selected slot.
 * Both use the Amount box's value through TextAmount and WireItemAmount. The gold buttons read the
 * separate gold box, clamped to the int32 range. A grid release inside its own grid only plays a
 * click; a release outside sends the request for the selected slot and ends the drag.
 */
#include "trade/bank_window.h"

#include <limits>
#include <string>

#include "core/session_state.h"
#include "core/views/trade_views.h"
#include "protocol/trade_writers.h"
#include "trade/amount_text.h"
#include "trade/trade_grids.h"

namespace kal {
namespace {

BankView& W() { return BankWindow(); }

int64_t BoxAmount() { return TextAmount(W().Amount); }

int32_t GoldBoxAmount() {
  const int64_t gold = TextAmount(W().GoldAmount);
  // For example "5000000000" is sent as 2147483647, and a negative amount as 0.
  if (gold > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return gold < 0 ? 0 : static_cast<int32_t>(gold);
}

const SlotItem& BankEntry(int slot) {
  static const SlotItem kEmpty;
  // BankItems is indexed by the 1-based slot itself; a slot outside 1..kBankSlots shows as an
  // empty item instead of reading out of range.
  return slot >= 1 && slot <= kBankSlots ? Session().BankItems[static_cast<size_t>(slot)] : kEmpty;
}

// Every object type but 54 has hit and defence figures worth showing.
bool BankShowsFigures(int type) { return (type >= 1 && type <= 53) || (type >= 55 && type <= 64); }

enum class Side { Bank, User };

// The request of a button or a drag out of a grid, with the slot and the box's amount.
void Send(Side side, int slot) {
  const uint8_t s = static_cast<uint8_t>(slot);
  if (side == Side::Bank) WriteBankTakeItem(s, WireItemAmount(BoxAmount()));
  else WriteBankPutItem(s, WireItemAmount(BoxAmount()));
}

void Released(Side side, clsGrapchicalInventory& control, int x, int y, int width, int height) {
  const int slot = control.SelectedItem();
  if (InsideGrid(x, y, width, height)) {
    // The click plays only when a slot is selected and the box holds a nonzero amount.
    if (slot != 0 && BoxAmount() != 0) ClickSound();
    return;
  }
  // Without a selected slot there is nothing to move.
  if (slot != 0) Send(side, slot);
  EndGridDrag(control);
}

}  // namespace

void BankWindowLoaded() {
  InitTradeControl(W().BankControl, kBankControlSlots, kBankGridWidth, kBankGridHeight);
  InitTradeControl(W().UserControl, W().User.SlotCount(), kBankUserGridWidth, kBankUserGridHeight);
}

void BankGridClicked() {
  BankView& w = W();
  const int slot = w.BankControl.SelectedItem();
  if (slot == 0) {
    w.BankLabels[0].clear();
    w.BankDetailsVisible = false;
    return;
  }
  const SlotItem& item = BankEntry(slot);
  w.BankLabels[0] = item.Name;
  w.BankDetailsVisible = BankShowsFigures(item.ObjType);
  if (!w.BankDetailsVisible) return;
  w.BankLabels[1] = std::to_string(item.MaxHit);
  w.BankLabels[2] = std::to_string(item.MinHit);
  w.BankLabels[3] = std::to_string(item.MinDef) + " / " + std::to_string(item.MaxDef);
}

void BankUserClicked() {
  BankView& w = W();
  const int slot = w.UserControl.SelectedItem();
  if (slot == 0) {
    w.UserLabels[0].clear();
    w.UserDetailsVisible = false;
    return;
  }
  const SlotItem& item = Session().Inventory.Item(slot);
  w.UserLabels[0] = item.Name;
  // The inventory side shows figures only for object types 1 to 3, and only MaxDef for defence,
  // unlike the bank side's Min / Max pair.
  w.UserDetailsVisible = item.ObjType >= 1 && item.ObjType <= 3;
  if (!w.UserDetailsVisible) return;
  w.UserLabels[1] = std::to_string(item.MaxHit);
  w.UserLabels[2] = std::to_string(item.MinHit);
  w.UserLabels[3] = std::to_string(item.MaxDef);
}

void BankWithdrawButton() {
  ClickSound();
  const int slot = W().BankControl.SelectedItem();
  if (slot == 0 || !IsNumberText(W().Amount)) return;
  // LasActionBuy is set true for a withdraw here and false for a deposit below, before the request
  // goes out.
  W().LasActionBuy = true;
  Send(Side::Bank, slot);
}

void BankDepositButton() {
  ClickSound();
  const int slot = W().UserControl.SelectedItem();
  if (slot == 0 || !IsNumberText(W().Amount)) return;
  W().LasActionBuy = false;
  Send(Side::User, slot);
}

// The gold buttons play no click and do no text check; text that is not a number evaluates to 0.
void BankDepositGoldButton() { WriteDepositar(GoldBoxAmount()); }

void BankWithdrawGoldButton() { WriteRetirar(GoldBoxAmount()); }

void BankCloseButton() {
  WriteBankClose();
  // Closing sends the request and clears NoPuedeMover; the form itself is not unloaded here.
  W().NoPuedeMover = false;
}

void BankGridReleased(int x, int y) {
  Released(Side::Bank, W().BankControl, x, y, kBankGridWidth, kBankGridHeight);
}

void BankUserReleased(int x, int y) {
  Released(Side::User, W().UserControl, x, y, kBankUserGridWidth, kBankUserGridHeight);
}

}  // namespace kal
