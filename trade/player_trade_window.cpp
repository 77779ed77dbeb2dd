/*
 * Keeps the client's copies of the player-trade grids in step with the offer requests it sends.
 * Adding moves units from the user side to the own offer and removing moves them back; each change
 * writes one request and prints one console line. Gold goes through slot 1 of the single-cell gold
 * grids instead of the offer grid. ConfirmEnabled follows whether anything has been added, and
 * confirming locks the add, remove and amount controls.
 */
#include "trade/player_trade_window.h"

#include <algorithm>

#include "core/console_fonts.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/text_encoding.h"
#include "core/views/trade_views.h"
#include "protocol/chat_writers.h"
#include "protocol/trade_writers.h"
#include "trade/player_trade_text.h"

namespace kal {
namespace {

constexpr int kUserSideSlots = 30;
constexpr int32_t kMaxOfferStack = 10000;
constexpr uint8_t kGoldOfferSlot = 21;
constexpr int kPlainFont = 1, kDoneFont = 8, kHelpFont = 10, kConfirmedFont = 19;

PlayerTradeView& W() { return PlayerTradeWindow(); }

void InitControl(clsGrapchicalInventory& control, int slots, int width, int height) {
  clsGrapchicalInventory::Layout layout;
  layout.width = width;
  layout.height = height;
  layout.dragAndDrop = false;
  // The control is replaced with a fresh one before Initialize, so nothing from an earlier trade
  // carries over; drag and drop stays off in this window.
  control = clsGrapchicalInventory{};
  control.Initialize(slots, layout);
  control.DeselectItem();
}

SlotItem& GoldSlot(InventoryGrid& grid) { return grid.slots[1]; }
// The opening message fills the gold controls; a window shown without them has no gold.
bool GoldReady() { return W().OwnGold.Valid(1) && W().OwnGoldOffer.Valid(1); }

// The first offer slot that can take n more of the object, else the first empty one; 0 if none.
int OfferSlotFor(int16_t object, int32_t n) {
  const InventoryGrid& offer = W().OwnOffer;
  for (int t = 1; t <= kTradeOfferSlots; ++t) {
    const SlotItem& item = offer.Item(t);
    // The first pass prefers topping up a stack of the same object, summing in 64 bits. Example: a
    // slot holds 9,990 of an object and 20 more are added; 10,010 is over the cap, so the first
    // empty slot is used.
    if (offer.Valid(t) && item.ObjIndex == object && int64_t{item.Amount} + n <= kMaxOfferStack) return t;
  }
  for (int t = 1; t <= kTradeOfferSlots; ++t)
    if (offer.Valid(t) && offer.Item(t).ObjIndex == 0) return t;
  return 0;
}

void AddGold(int32_t n) {
  if (!GoldReady()) return;
  SlotItem& own = GoldSlot(W().OwnGold);
  if (n > own.Amount) return PrintCommerceMsg("¡No tienes esa cantidad!", kPlainFont);
  WritePlayerTradeOffer(kGoldPseudoSlot, n, kGoldOfferSlot);
  own.Amount -= n;
  GoldSlot(W().OwnGoldOffer).Amount += n;
  PrintCommerceMsg(GoldAddedLine(n), kDoneFont);
}

void AddItem(int s, int32_t n) {
  if (!W().User.Valid(s)) return;
  SlotItem& source = W().User.slots[static_cast<size_t>(s)];
  if (n > source.Amount) return PrintCommerceMsg("¡No tienes esa cantidad!", kPlainFont);
  const int t = OfferSlotFor(source.ObjIndex, n);
  if (t == 0) return;
  PrintCommerceMsg(ItemAddedLine(n, source.Name), kDoneFont);
  WritePlayerTradeOffer(static_cast<uint8_t>(s), n, static_cast<uint8_t>(t));
  source.Amount -= n;
  SlotItem& target = W().OwnOffer.slots[static_cast<size_t>(t)];
  if (target.ObjIndex != 0) {
    target.Amount += n;
    return;
  }
  // A new stack copies the source's fields but takes only the moved amount and is never shown as
  // equipped.
  target = source;
  target.Amount = n;
  target.Equipped = 0;
}

void RemoveGold(int32_t n) {
  if (!GoldReady()) return;
  SlotItem& offered = GoldSlot(W().OwnGoldOffer);
  // Asking to remove more than is offered removes what is offered; a negative amount in the
  // request marks the removal.
  const int32_t m = std::min(n, offered.Amount);
  if (m <= 0) return;
  WritePlayerTradeOffer(kGoldPseudoSlot, -m, kGoldOfferSlot);
  GoldSlot(W().OwnGold).Amount += m;
  offered.Amount -= m;
  PrintCommerceMsg(GoldRemovedLine(m), kDoneFont);
}

void RemoveItem(int o, int32_t n) {
  if (!W().OwnOffer.Valid(o)) return;
  SlotItem& offered = W().OwnOffer.slots[static_cast<size_t>(o)];
  const int32_t m = std::min(n, offered.Amount);
  if (m <= 0) return;
  PrintCommerceMsg(ItemRemovedLine(m, offered.Name), kDoneFont);
  WritePlayerTradeOffer(0, -m, static_cast<uint8_t>(o));
  // UpdateInvCom runs before the slot is cleared, because clearing it would lose the object index
  // it needs.
  UpdateInvCom(offered.ObjIndex, m);
  if (m == offered.Amount) offered = SlotItem{};
  else offered.Amount -= m;
}

}  // namespace

void PlayerTradeWindowLoaded() {
  PlayerTradeView& w = W();
  InitControl(w.UserControl, w.User.SlotCount(), kTradeUserGridWidth, kTradeUserGridHeight);
  InitControl(w.OwnOfferControl, kTradeOfferSlots, kTradeOfferGridWidth, kTradeOfferGridHeight);
  InitControl(w.OtherOfferControl, kTradeOfferSlots, kTradeOfferGridWidth, kTradeOfferGridHeight);
  for (clsGrapchicalInventory* gold : {&w.OwnGoldControl, &w.OwnGoldOfferControl, &w.OtherGoldOfferControl})
    InitControl(*gold, 1, kTradeGoldCell, kTradeGoldCell);
  w.ConfirmEnabled = false;
  w.AcceptRejectEnabled = false;
  PrintCommerceMsg("> Una vez termines de formar tu oferta, debes presionar en \"Confirmar\", tras lo cual ya no "
                   "podrás modificarla.", kHelpFont);
  PrintCommerceMsg("> Luego que el otro usuario confirme su oferta, podrás aceptarla o rechazarla. Si la rechazas, "
                   "se terminará el comercio.", kHelpFont);
  PrintCommerceMsg("> Cuando ambos acepten la oferta del otro, se realizará el intercambio.", kHelpFont);
  PrintCommerceMsg("> Si se intercambian más ítems de los que pueden entrar en tu inventario, es probable que "
                   "caigan al suelo, así que presta mucha atención a esto.", kHelpFont);
}

void PrintCommerceMsg(std::string_view text, int font) {
  PrintConsoleFont(W().CommerceConsole, text, font, true);
}

void UpdateInvCom(int16_t object, int32_t amount) {
  InventoryGrid& user = W().User;
  // The walk stops at the first invalid slot or after slot 30, whichever comes first.
  for (int slot = 1; slot <= kUserSideSlots && user.Valid(slot); ++slot) {
    SlotItem& item = user.slots[static_cast<size_t>(slot)];
    if (item.ObjIndex != object) continue;
    const int32_t held = Session().Inventory.Item(slot).Amount;
    // Room is the main inventory's amount minus the user side's copy. Example: held 50, side 30,
    // amount 25 gives room 20, so the side goes to 50 and 5 units move on; units left after the
    // walk are not placed.
    const int64_t room = int64_t{held} - item.Amount;
    if (room <= 0) continue;
    if (room >= amount) {
      item.Amount += amount;
      return;
    }
    item.Amount = held;
    amount -= static_cast<int32_t>(room);
  }
}

void PlayerTradeUserClicked() { W().OwnGoldControl.DeselectItem(); }
// The Add button reads only the user grid's selection, so a click on the own gold control becomes
// a gold selection there.
void PlayerTradeOwnGoldClicked() { W().UserControl.SelectGold(); }
void PlayerTradeOwnOfferClicked() { W().OwnGoldOfferControl.DeselectItem(); }
void PlayerTradeOwnGoldOfferClicked() { W().OwnOfferControl.SelectGold(); }
void PlayerTradeOtherGoldOfferClicked() { W().OtherGoldOfferControl.DeselectItem(); }

void PlayerTradeAmountChanged(std::string_view text) { W().Amount = TradeAmountDigits(text); }

void PlayerTradeAddButton() {
  const int s = W().UserControl.SelectedItem();
  if (s == 0) return PrintCommerceMsg("¡No tienes ningún item seleccionado!", kPlainFont);
  if (TradeAmountDigits(W().Amount).empty()) return;
  const int32_t n = TradeAmount(W().Amount);
  // Confirm is enabled as soon as an add is tried, even if AddGold or AddItem then refuses it.
  W().ConfirmEnabled = true;
  if (s == kGoldPseudoSlot) AddGold(n);
  else AddItem(s, n);
}

void PlayerTradeRemoveButton() {
  const int o = W().OwnOfferControl.SelectedItem();
  if (o == 0) return PrintCommerceMsg("¡No tienes ningún ítem seleccionado!", kPlainFont);
  if (TradeAmountDigits(W().Amount).empty()) return;
  const int32_t n = TradeAmount(W().Amount);
  if (o == kGoldPseudoSlot) RemoveGold(n);
  else RemoveItem(o, n);
  // Confirm turns off only when both the item offer and the gold offer are empty.
  if (!W().OwnOffer.HasAnyItem() && !W().OwnGoldOffer.HasAnyItem()) W().ConfirmEnabled = false;
}

void PlayerTradeConfirmButton() {
  PlayerTradeView& w = W();
  if (!w.ConfirmEnabled) return;
  w.ConfirmEnabled = false;
  w.AddRemoveVisible = false;
  w.AmountEnabled = false;
  PrintCommerceMsg("¡Has confirmado tu oferta! Ya no puedes cambiarla.", kConfirmedFont);
  WritePlayerTradeConfirm();
}

void PlayerTradeAcceptButton() {
  if (!W().AcceptRejectEnabled) return;
  WritePlayerTradeAccept();
  // Accept is sent at most once per enabling; reject leaves the buttons as they are.
  W().AcceptRejectEnabled = false;
}

void PlayerTradeRejectButton() {
  if (W().AcceptRejectEnabled) WritePlayerTradeReject();
}

void PlayerTradeCancelButton() { WritePlayerTradeClose(); }

void PlayerTradeChatChanged(std::string_view text) {
  PlayerTradeView& w = W();
  // An over-long change is ignored, so the box keeps its previous text.
  if (CharCount(text) > kTradeChatMaxChars) return;
  w.ChatText = TradeChatText(text);
  w.PendingChat = w.ChatText;
}

void PlayerTradeChatEnter() {
  PlayerTradeView& w = W();
  // Enter always clears both texts, even when nothing was sent.
  if (!w.PendingChat.empty()) WritePlayerTradeChat(w.PendingChat);
  w.PendingChat.clear();
  w.ChatText.clear();
}

}  // namespace kal
