/*
 * Drives frmComerciar from the selections of its two grid controls. A click fills the name, price
 * and details labels, the amount box prices the selection, and the buttons or drags send buy and
 * sell requests. NpcClickedLast records which grid was clicked last, and the amount handler uses
 * it to choose between the merchant's buy price and the player's sell price. A purchase is checked
 * against the gold carried before it is sent; a sale is sent without a check.
 */
#include "trade/merchant_window.h"

#include "core/clock.h"
#include "core/session_state.h"
#include "core/views/trade_views.h"
#include "protocol/trade_writers.h"
#include "trade/amount_text.h"
#include "trade/buy_throttle.h"
#include "trade/trade_grids.h"
#include "trade/trade_prices.h"

namespace kal {
namespace {

constexpr int kWeapon = 2, kArmour = 3, kShield = 16, kHelmet = 17;

MerchantView& W() { return MerchantWindow(); }

// The merchant's entry for a grid slot; the grid's slots beyond the merchant's list are empty.
const MerchantItem& Entry(int slot) {
  // Slots outside 1..kMerchantSlots, 0 included, read a default entry, so callers can read fields
  // without checking the slot.
  static const MerchantItem kEmpty;
  return slot >= 1 && slot <= kMerchantSlots ? Session().MerchantItems[static_cast<size_t>(slot)] : kEmpty;
}

const SlotItem& UserItem(int slot) { return Session().Inventory.Item(slot); }

int64_t BoxAmount() { return TextAmount(W().Amount); }
// An empty or non-numeric box, or one holding 0, blocks buying and selling.
bool BoxHoldsAmount() { return IsNumberText(W().Amount) && BoxAmount() != 0; }

void ShowRange(const SlotItem& item) {
  const std::string text =
      MerchantRangeText(item.Amount, item.ObjType, item.MinHit, item.MaxHit, item.MinDef, item.MaxDef);
  // An empty details text hides the label and leaves its old text in place.
  W().RangeVisible = !text.empty();
  if (W().RangeVisible) W().Labels[2] = text;
}

// Example: value 2.5 and amount 3 give a price of 8, so 7 gold carried fails.
bool Affordable(int slot, int64_t amount) { return Session().GoldCarried >= BuyPrice(Entry(slot).Value, amount); }

}  // namespace

std::string MerchantRangeText(int32_t amount, int objType, int minHit, int maxHit, int minDef, int maxDef) {
  // An amount of 0 is an empty slot, whatever its type.
  if (amount == 0) return {};
  if (objType == kWeapon) return "Hit: " + std::to_string(minHit) + "/" + std::to_string(maxHit);
  if (objType == kArmour || objType == kShield || objType == kHelmet)
    return "Def: " + std::to_string(minDef) + "/" + std::to_string(maxDef);
  return {};
}

void MerchantWindowLoaded() {
  InitTradeControl(W().NpcControl, kMerchantControlSlots, kMerchantGridWidth, kMerchantGridHeight);
  InitTradeControl(W().UserControl, W().User.SlotCount(), kMerchantGridWidth, kMerchantGridHeight);
}

void MerchantAmountChanged() {
  MerchantView& w = W();
  // With neither grid's selection live, the label keeps its last text.
  if (w.NpcClickedLast) {
    w.Labels[0] = "Precio : " + std::to_string(BuyPrice(Entry(w.NpcControl.SelectedItem()).Value, BoxAmount()));
  } else if (const int slot = w.UserControl.SelectedItem(); slot != 0) {
    w.Labels[0] = "Precio : " + std::to_string(SellPrice(UserItem(slot).Value, BoxAmount()));
  }
}

void MerchantNpcClicked() {
  ClickSound();
  MerchantView& w = W();
  const int slot = w.NpcControl.SelectedItem();
  if (slot == 0) return;
  w.NpcClickedLast = true;
  w.UserControl.DeselectItem();
  const MerchantItem& entry = Entry(slot);
  w.Labels[0] = entry.Name;
  // FirstFlag wins over SecondFlag, and either one locks the amount box.
  if (entry.FirstFlag > 0) {
    w.Labels[1] = "KvP : " + std::to_string(entry.FirstFlag);
    w.AmountEnabled = false;
  } else if (entry.SecondFlag > 0) {
    w.Labels[1] = "Eldhires : " + std::to_string(entry.SecondFlag);
    w.AmountEnabled = false;
  } else {
    w.Labels[1] = "Valor : " + std::to_string(BuyPrice(entry.Value, BoxAmount()));
    w.AmountEnabled = true;  // a premium item's lock is its own, not the window's
  }
  ShowRange(entry);
}

void MerchantUserClicked() {
  MerchantView& w = W();
  const int slot = w.UserControl.SelectedItem();
  if (slot == 0) return;
  w.NpcClickedLast = false;
  w.NpcControl.DeselectItem();
  w.Labels[0] = UserItem(slot).Name;
  w.Labels[1] = "Precio : " + std::to_string(SellPrice(UserItem(slot).Value, BoxAmount()));
  w.AmountEnabled = true;
  ShowRange(UserItem(slot));
}

void MerchantBuyButton() {
  // The throttle is consulted before any other check, so a click with nothing selected still
  // counts as the accepted click for the next 200 ms.
  if (!MerchantBuyThrottle().Accept(GetTickCount())) return;
  const int slot = W().NpcControl.SelectedItem();
  if (slot == 0 || !BoxHoldsAmount()) return;
  ClickSound();
  // The refusal returns before any request is written.
  if (!Affordable(slot, BoxAmount())) return TradeConsoleLine("Se necesita m\xC3\xA1s oro.");
  WriteMerchantBuy(static_cast<uint8_t>(slot), WireItemAmount(BoxAmount()));
}

void MerchantSellButton() {
  const int slot = W().UserControl.SelectedItem();
  if (slot == 0 || !BoxHoldsAmount()) return;
  ClickSound();
  WriteMerchantSell(static_cast<uint8_t>(slot), WireItemAmount(BoxAmount()));
}

void MerchantCloseButton() { WriteMerchantClose(); }

void MerchantNpcReleased(int x, int y) {
  MerchantView& w = W();
  // Released outside the merchant's grid, the drag is a buy of the box's amount; released inside
  // it, only the drag ends.
  if (!InsideGrid(x, y, kMerchantGridWidth, kMerchantGridHeight)) {
    const int slot = w.NpcControl.SelectedItem();
    if (slot == 0 || !BoxHoldsAmount()) return;
    ClickSound();
    if (!Affordable(slot, BoxAmount())) return TradeConsoleLine("No tienes suficiente oro.");
    WriteMerchantBuy(static_cast<uint8_t>(slot), WireItemAmount(BoxAmount()));
  }
  EndGridDrag(w.NpcControl);
}

void MerchantUserReleased(int x, int y) {
  MerchantView& w = W();
  // Left of the player's grid, at a height within it: where the merchant's grid lies.
  if (x <= 0 && y > 0 && y < kMerchantGridHeight) {
    const int slot = w.UserControl.SelectedItem();
    if (slot == 0 || !BoxHoldsAmount()) return;
    ClickSound();
    // Unlike a buy, a sale by drag is sent with no gold check.
    WriteMerchantSell(static_cast<uint8_t>(slot), WireItemAmount(BoxAmount()));
  }
  EndGridDrag(w.UserControl);
}

}  // namespace kal
