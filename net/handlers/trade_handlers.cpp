// The merchant, bank and player-trade windows opened, refreshed and closed by the server.
#include <string>

#include "core/console_fonts.h"
#include "core/forms.h"
#include "core/game_tables_files.h"
#include "core/session_state.h"
#include "core/views/trade_views.h"
#include "engine/fixed_graphics.h"
#include "net/dispatch.h"
#include "net/handlers/handler_support.h"
#include "net/messages/server_player.h"
#include "net/queues.h"
#include "trade/player_trade_window.h"

namespace kal {
namespace {

// The merchant grid has 50 slots, but a refresh only rewrites the first 20 of them.
constexpr int kMerchantGridSlots = 50;
constexpr int kMerchantRefreshSlots = 20;
constexpr int kOfferSlots = 20;
// Slot 21 is just past the 20 item offer slots, and it marks the partner's gold offer.
constexpr uint8_t kGoldOfferSlot = 21;
// Object index 12 is the one given to the gold entries built by Gold.
constexpr int16_t kGoldObject = 12;

// A read-only view of the session's inventory.
const InventoryGrid& MainItems() { return Session().Inventory; }

// Returns a copy with Equipped cleared, so merchant items never show as worn.
SlotItem Unequipped(SlotItem item) {
  item.Equipped = 0;
  return item;
}

// Only a differing amount changes when the slot holds the same object.
void RefreshSlot(InventoryGrid& grid, int slot, const SlotItem& source) {
  // A slot outside the grid is skipped. This lets callers loop past a grid's size.
  if (!grid.Valid(slot)) return;
  SlotItem& target = grid.slots[static_cast<size_t>(slot)];
  if (target.ObjIndex == source.ObjIndex) target.Amount = source.Amount;
  else target = source;
}

void HandleMerchantOpen() {
  ReadMessage<MsgMerchantOpen>(IncomingQueue());
  MerchantView& window = MerchantWindow();
  // Both grids are sized anew each time the window opens.
  window.User.Init(MainItems().SlotCount());
  window.Npc.Init(kMerchantGridSlots);
  for (int slot = 1; slot <= MainItems().SlotCount(); ++slot) {
    // Empty inventory slots are not copied into the merchant window.
    if (MainItems().Item(slot).ObjIndex != 0) window.User.SetItem(slot, MainItems().Item(slot));
  }
  for (int slot = 1; slot <= kMerchantSlots; ++slot) {
    const MerchantItem& item = Session().MerchantItems[slot];
    if (item.ObjIndex != 0) window.Npc.SetItem(slot, Unequipped(item));
  }
  // Trading is set only when Show reports that the window opened.
  if (Forms().Show(FormId::frmComerciar, FormId::frmMain)) Session().Trading = true;
}

void HandleMerchantRefresh() {
  ReadMessage<MsgMerchantRefresh>(IncomingQueue());
  if (!Forms().IsVisible(FormId::frmComerciar)) return;
  MerchantView& window = MerchantWindow();
  // The loop runs to kInventorySlots even though the grid was sized by SlotCount. RefreshSlot's
  // range check drops any slot past that size.
  for (int slot = 1; slot <= kInventorySlots; ++slot) {
    RefreshSlot(window.User, slot, MainItems().Item(slot));
  }
  for (int slot = 1; slot <= kMerchantRefreshSlots; ++slot) {
    RefreshSlot(window.Npc, slot, Unequipped(Session().MerchantItems[slot]));
  }
}

void HandleMerchantClose() {
  ReadMessage<MsgMerchantClose>(IncomingQueue());
  // Trading is cleared before the grids are released and the window unloaded.
  Session().Trading = false;
  MerchantWindow().User.Release();
  MerchantWindow().Npc.Release();
  Forms().Unload(FormId::frmComerciar);
}

void HandleBankOpen() {
  const MsgBankOpen m = ReadMessage<MsgBankOpen>(IncomingQueue());
  BankView& window = BankWindow();
  window.Bank.Init(kBankSlots);
  window.User.Init(MainItems().SlotCount());
  for (int slot = 1; slot <= MainItems().SlotCount(); ++slot) {
    // Unlike the merchant window, every slot is copied, including empty ones.
    window.User.SetItem(slot, MainItems().Item(slot));
  }
  for (int slot = 1; slot <= kBankSlots; ++slot) window.Bank.SetItem(slot, Session().BankItems[slot]);
  // The gold carried is shown as text from the message, not taken from the session.
  window.UserGold = std::to_string(m.Gold);
  if (Forms().Show(FormId::frmBancoObj, FormId::frmMain)) Session().Trading = true;
}

void HandleBankRefresh() {
  ReadMessage<MsgBankRefresh>(IncomingQueue());
  // Only the player's grid is refreshed; the bank grid keeps what it showed.
  if (!Forms().IsVisible(FormId::frmBancoObj)) return;
  BankView& window = BankWindow();
  for (int slot = 1; slot <= MainItems().SlotCount(); ++slot) {
    window.User.SetItem(slot, MainItems().Item(slot));
  }
  // The no-move flag is cleared unless the last action was a buy.
  if (!window.LasActionBuy) window.NoPuedeMover = false;
}

void HandleBankClose() {
  ReadMessage<MsgBankClose>(IncomingQueue());
  BankWindow().Bank.Release();
  BankWindow().User.Release();
  Forms().Unload(FormId::frmBancoObj);
  Session().Trading = false;
}

// Builds a gold entry for the one-slot gold grids.
SlotItem Gold(int32_t amount) {
  SlotItem gold;
  gold.ObjIndex = kGoldObject;
  gold.GrhIndex = kGoldGrh;
  gold.Name = "Oro";
  gold.Amount = amount;
  return gold;
}

void HandlePlayerTradeOpen() {
  const MsgPlayerTradeOpen m = ReadMessage<MsgPlayerTradeOpen>(IncomingQueue());
  // The partner's name is kept for the commerce messages printed by the later trade handlers.
  Session().TradePartnerName = m.PartnerName;
  PlayerTradeView& window = PlayerTradeWindow();
  window.User.Init(MainItems().SlotCount());
  window.OwnOffer.Init(kOfferSlots);
  window.OtherOffer.Init(kOfferSlots);
  // The three gold grids hold a single slot each: the gold carried, the own offer and the
  // partner's offer.
  window.OwnGold.Init(1);
  window.OwnGoldOffer.Init(1);
  window.OtherGoldOffer.Init(1);
  for (int slot = 1; slot <= kInventorySlots; ++slot) {
    if (MainItems().Item(slot).ObjIndex != 0) window.User.SetItem(slot, MainItems().Item(slot));
  }
  window.OwnGold.SetItem(1, Gold(Session().GoldCarried));
  // Both gold offers start at zero.
  window.OwnGoldOffer.SetItem(1, Gold(0));
  window.OtherGoldOffer.SetItem(1, Gold(0));
  if (Forms().Show(FormId::frmComerciarUsu, FormId::frmMain)) Session().Trading = true;
}

void HandlePlayerTradeSlot() {
  const MsgPlayerTradeSlot m = ReadMessage<MsgPlayerTradeSlot>(IncomingQueue());
  // Slot 21 skips the range check. Any other slot must be 1 to 20, or the message fails before the
  // window changes.
  if (m.Slot != kGoldOfferSlot) CheckRange(m.Slot, 1, kOfferSlots);
  SlotItem item;
  item.ObjIndex = m.ObjIndex;
  item.Amount = m.Amount;
  item.GrhIndex = m.GrhIndex;
  item.ObjType = m.ObjType;
  item.MaxHit = m.MaxHit;
  item.MinHit = m.MinHit;
  item.MaxDef = m.MaxDef;
  item.MinDef = m.MinDef;
  item.Value = static_cast<float>(m.Value);
  // Only a positive object index looks up a name; 0 leaves the name empty.
  if (m.ObjIndex > 0) item.Name = ObjectTable(m.ObjIndex);
  PlayerTradeView& window = PlayerTradeWindow();
  // Slot 21 is placed in slot 1 of the partner's gold grid.
  if (m.Slot == kGoldOfferSlot) window.OtherGoldOffer.SetItem(1, item);
  else window.OtherOffer.SetItem(m.Slot, item);
  PrintCommerceMsg(Session().TradePartnerName + " ha modificado su oferta.", 7);
}

void HandlePlayerTradeConfirmed() {
  ReadMessage<MsgPlayerTradeConfirmed>(IncomingQueue());
  // The partner's confirmation enables accept and reject.
  PlayerTradeWindow().AcceptRejectEnabled = true;
  PrintCommerceMsg(Session().TradePartnerName + " ha confirmado su oferta!", 23);
}

void HandleOfferItemRefused() {
  const MsgOfferItemRefused m = ReadMessage<MsgOfferItemRefused>(IncomingQueue());
  CheckRange(m.Slot, 1, kOfferSlots);
  PlayerTradeView& window = PlayerTradeWindow();
  const SlotItem offered = window.OwnOffer.Item(m.Slot);
  // Only a slot holding an amount gives that amount back to the inventory and is emptied.
  if (offered.Amount != 0) {
    UpdateInvCom(offered.ObjIndex, offered.Amount);
    window.OwnOffer.SetItem(m.Slot, SlotItem{});
  }
  // Confirm is disabled once neither the item offer nor the gold offer holds anything.
  if (!window.OwnOffer.HasAnyItem() && !window.OwnGoldOffer.HasAnyItem()) {
    window.ConfirmEnabled = false;
  }
  PrintCommerceMsg("¡No puedes comerciar ese objeto!", 3);
}

void HandlePlayerTradeClose() {
  ReadMessage<MsgPlayerTradeClose>(IncomingQueue());
  PlayerTradeView& window = PlayerTradeWindow();
  // All six grids created when the trade opened are released.
  for (InventoryGrid* grid : {&window.User, &window.OwnOffer, &window.OtherOffer, &window.OwnGold,
                              &window.OwnGoldOffer, &window.OtherGoldOffer}) {
    grid->Release();
  }
  Forms().Unload(FormId::frmComerciarUsu);
  Session().Trading = false;
}

}  // namespace

// Each trade message gets its own handler.
void RegisterTradeHandlers() {
  RegisterHandler<MsgMerchantOpen>(HandleMerchantOpen);
  RegisterHandler<MsgMerchantRefresh>(HandleMerchantRefresh);
  RegisterHandler<MsgMerchantClose>(HandleMerchantClose);
  RegisterHandler<MsgBankOpen>(HandleBankOpen);
  RegisterHandler<MsgBankRefresh>(HandleBankRefresh);
  RegisterHandler<MsgBankClose>(HandleBankClose);
  RegisterHandler<MsgPlayerTradeOpen>(HandlePlayerTradeOpen);
  RegisterHandler<MsgPlayerTradeSlot>(HandlePlayerTradeSlot);
  RegisterHandler<MsgPlayerTradeConfirmed>(HandlePlayerTradeConfirmed);
  RegisterHandler<MsgOfferItemRefused>(HandleOfferItemRefused);
  RegisterHandler<MsgPlayerTradeClose>(HandlePlayerTradeClose);
}

}  // namespace kal
