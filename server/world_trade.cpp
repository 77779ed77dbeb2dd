// The Comerciante and the Banquero: a click on them (or "/COMERCIAR", "/BOVEDA" after one)
// opens their window; buying, selling, deposits and withdrawals are checked here and
// answered with the slots, the gold and a refresh. A request that does not fit is answered
// on the console.
#include <algorithm>
#include <cstdlib>

#include "net/messages/server_player.h"
#include "server/game_server.h"
#include "server/item_rules.h"

namespace kal::server {

namespace {

// Range applies to x and y separately, so a square of 9 by 9 tiles around the creature is in
// reach.
constexpr int kCounterRange = 4;  // tiles from the creature in either direction
// The largest amount in one request and in one bank slot.
constexpr int16_t kMaxStack = 10000;
constexpr int16_t kStockShown = 999;  // the merchant never runs out; his grid shows this
// Upper limit for both carried gold and bank gold. It fits in the int32 fields.
constexpr int64_t kMaxGold = 2'000'000'000;

// An unknown creature number gives an empty description.
std::string_view NpcDescription(int16_t npc) {
  for (const data::DemoNpc& n : data::kDemoNpcs)
    if (n.number == npc) return n.description;
  return {};
}

bool ValidAmount(int16_t amount) { return amount >= 1 && amount <= kMaxStack; }

}  // namespace

void GameServer::LeftClick(Client& c, uint8_t x, uint8_t y) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  Actor* clicked = ActorAt(a->Map, x, y);
  // The target is set on every click, including a click on an empty tile, which clears it to 0.
  // The counters rely on this target.
  c.Target = clicked ? clicked->Index : 0;
  if (!clicked) return;
  if (clicked->IsPlayer()) return SendConsole(c, "Ves a " + clicked->Name + ".", 7);
  // The description is sent first. Then, for the special creatures, their window or offer follows.
  SendConsole(c, std::string(NpcDescription(clicked->Npc)), 7);
  if (clicked->Npc == data::kMerchantNpc) OpenCounter(c, Counter::Merchant);
  else if (clicked->Npc == data::kBankerNpc) OpenCounter(c, Counter::Bank);
  else if (clicked->Npc == data::kBoatmanNpc) OfferTravel(c, *a, *clicked);
  else if (clicked->Npc == data::kSmithNpc) OpenSmith(c);
  else if (clicked->Npc == data::kCarpenterNpc) OpenCarpenter(c);
  else if (clicked->Npc == data::kTrainerNpc) OfferTrainerCreatures(c);
  else if (clicked->Npc == data::kExchangerNpc) OpenExchange(c);
  else if (clicked->Npc == data::kAuctioneerNpc) OpenMarket(c);
}

void GameServer::OpenCounter(Client& c, Counter wanted) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  if (a->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", 3);
  // A client already at any counter, or trading with a player, gets no answer.
  if (c.Trading != Counter::None) return;
  const Actor* npc = c.Target ? FindActor(c.Target) : nullptr;
  const int16_t counterNpc = wanted == Counter::Merchant ? data::kMerchantNpc : data::kBankerNpc;
  // The counter opens only for the creature last clicked, and only if it is the right kind for the
  // counter asked for.
  if (!npc || npc->IsPlayer() || npc->Npc != counterNpc)
    return SendConsole(c, "Primero haz click izquierdo sobre el personaje.", 3);
  if (npc->Map != a->Map || std::abs(npc->X - a->X) > kCounterRange || std::abs(npc->Y - a->Y) > kCounterRange)
    return SendConsole(c, "Estás demasiado lejos.", 3);
  // Trading is set before the window opens. The buy, sell and bank handlers check it through
  // CounterPlayer.
  c.Trading = wanted;
  if (wanted == Counter::Merchant) OpenMerchant(c);
  else OpenBank(c, *a);
}

void GameServer::OpenMerchant(Client& c) {
  const auto& stock = data::kDemoMerchantStock;
  // Merchant slot numbers follow the stock positions. An unknown item is skipped, which leaves its
  // slot unsent.
  for (size_t i = 0; i < stock.size(); ++i) {
    const std::optional<ItemInfo> item = FindItem(stock[i]);
    if (!item) continue;
    // The grid shows the full price, while selling pays SellPrice.
    Send(c, MsgMerchantSlotSet{.Slot = uint8_t(i + 1), .ObjIndex = stock[i], .Amount = kStockShown,
                               .Value = float(item->Price), .FirstFlag = 0, .SecondFlag = 0,
                               .GrhIndex = item->Grh, .ObjType = item->Type, .MaxHit = item->MaxHit,
                               .MinHit = item->MinHit, .MaxDef = item->MaxDef, .MinDef = item->MinDef});
  }
  Send(c, MsgMerchantOpen{});
}

void GameServer::OpenBank(Client& c, const Actor& a) {
  for (int slot = 1; slot <= kBankSlots; ++slot) SendBankSlot(c, a, slot);
  Send(c, MsgBankOpen{.Gold = a.Record.BankGold});
}

void GameServer::SendBankSlot(Client& c, const Actor& a, int slot) {
  const InventorySlot& s = a.Record.Bank[size_t(slot - 1)];
  MsgBankSlotSet m{.Slot = uint8_t(slot), .ObjIndex = s.Object, .Amount = s.Amount};
  if (const std::optional<ItemInfo> item = s.Object > 0 ? FindItem(s.Object) : std::nullopt) {
    // Bank slots carry the full price, unlike inventory slots, which carry the sell value.
    FillItemFields(m, *item, item->Price);
  } else {
    m.ObjIndex = 0;
    m.Amount = 0;
  }
  Send(c, m);
}

void GameServer::CloseCounter(Client& c, Counter closing) {
  // A close that does not match the open counter is ignored, so a stray close cannot end another
  // kind of trade.
  if (c.Trading != closing) return;
  c.Trading = Counter::None;
  if (closing == Counter::Merchant) Send(c, MsgMerchantClose{});
  else Send(c, MsgBankClose{});
}

// The player is returned only while the client is at the expected counter. Otherwise the result is
// null and the request is dropped.
GameServer::Actor* GameServer::CounterPlayer(Client& c, Counter expected) {
  Actor* a = PlayerOf(c);
  if (!a || c.Trading != expected) return nullptr;
  return a;
}

void GameServer::MerchantBuy(Client& c, uint8_t slot, int16_t amount) {
  Actor* a = CounterPlayer(c, Counter::Merchant);
  if (!a) return;
  const auto& stock = data::kDemoMerchantStock;
  if (slot < 1 || slot > stock.size()) return SendConsole(c, "El comerciante no vende eso.", 3);
  if (!ValidAmount(amount)) return SendConsole(c, "Cantidad inválida.", 3);
  const std::optional<ItemInfo> item = FindItem(stock[slot - 1]);
  if (!item) return;
  // The cost is computed in 64 bits, so price times an amount of up to 10000 cannot overflow
  // before the gold check.
  const int64_t cost = int64_t{item->Price} * amount;
  if (cost > a->Record.Gold) return SendConsole(c, "No tienes suficiente oro.", 3);
  // Gold is taken only after GiveItem has placed the items, so a full inventory costs nothing.
  if (!GiveItem(*a, stock[slot - 1], amount)) return SendConsole(c, "No puedes cargar más objetos.", 3);
  a->Record.Gold = int32_t(a->Record.Gold - cost);
  Send(c, MsgSetGold{.Gold = a->Record.Gold});
  Send(c, MsgMerchantRefresh{});
}

void GameServer::MerchantSell(Client& c, uint8_t slot, int16_t amount) {
  Actor* a = CounterPlayer(c, Counter::Merchant);
  if (!a) return;
  if (slot < 1 || slot > kInventorySlots) return;
  InventorySlot& s = a->Record.Inventory[slot - 1];
  const std::optional<ItemInfo> item = s.Object > 0 ? FindItem(s.Object) : std::nullopt;
  if (!item) return SendConsole(c, "No tienes ese objeto.", 3);
  if (s.Equipped) return SendConsole(c, "No puedes vender un objeto equipado.", 3);
  if (!ValidAmount(amount) || amount > s.Amount) return SendConsole(c, "No tienes esa cantidad.", 3);
  // Carried gold is capped at kMaxGold, and any income above that is lost.
  a->Record.Gold = int32_t(std::min(kMaxGold, a->Record.Gold + SellPrice(item->Price, amount)));
  s.Amount = int16_t(s.Amount - amount);
  // A slot that reaches 0 is reset to an empty InventorySlot.
  if (s.Amount <= 0) s = InventorySlot{};
  SendInventorySlot(c, *a, slot);
  Send(c, MsgSetGold{.Gold = a->Record.Gold});
  Send(c, MsgMerchantRefresh{});
}

void GameServer::BankTake(Client& c, uint8_t slot, int16_t amount) {
  Actor* a = CounterPlayer(c, Counter::Bank);
  if (!a || slot < 1 || slot > kBankSlots) return;
  InventorySlot& s = a->Record.Bank[slot - 1];
  if (s.Object <= 0) return SendConsole(c, "No tienes ese objeto en la bóveda.", 3);
  if (!ValidAmount(amount) || amount > s.Amount) return SendConsole(c, "No tienes esa cantidad.", 3);
  // The vault slot is reduced only after the items have reached the inventory.
  if (!GiveItem(*a, s.Object, amount)) return SendConsole(c, "No puedes cargar más objetos.", 3);
  s.Amount = int16_t(s.Amount - amount);
  if (s.Amount <= 0) s = InventorySlot{};
  SendBankSlot(c, *a, slot);
  Send(c, MsgBankRefresh{});
}

void GameServer::BankPut(Client& c, uint8_t slot, int16_t amount) {
  Actor* a = CounterPlayer(c, Counter::Bank);
  if (!a || slot < 1 || slot > kInventorySlots) return;
  InventorySlot& s = a->Record.Inventory[slot - 1];
  if (s.Object <= 0) return SendConsole(c, "No tienes ese objeto.", 3);
  if (s.Equipped) return SendConsole(c, "No puedes depositar un objeto equipado.", 3);
  if (!ValidAmount(amount) || amount > s.Amount) return SendConsole(c, "No tienes esa cantidad.", 3);
  auto& bank = a->Record.Bank;
  // The deposit first goes to a stack of the same object that stays within kMaxStack, and only
  // then to the first empty slot. For example, a stack of 9990 plus 20 would exceed the limit, so
  // those 20 start a new slot.
  auto target = std::find_if(bank.begin(), bank.end(), [&](const InventorySlot& b) {
    return b.Object == s.Object && b.Amount + amount <= kMaxStack;
  });
  if (target == bank.end())
    target = std::find_if(bank.begin(), bank.end(), [](const InventorySlot& b) { return b.Object == 0; });
  if (target == bank.end()) return SendConsole(c, "No tienes más espacio en la bóveda.", 3);
  target->Object = s.Object;
  target->Amount = int16_t(target->Amount + amount);
  s.Amount = int16_t(s.Amount - amount);
  if (s.Amount <= 0) s = InventorySlot{};
  SendInventorySlot(c, *a, slot);
  // The slot number sent is the 1-based position of the slot that was filled.
  SendBankSlot(c, *a, int(target - bank.begin()) + 1);
  Send(c, MsgBankRefresh{});
}

void GameServer::BankGold(Client& c, int32_t gold, bool deposit) {
  Actor* a = CounterPlayer(c, Counter::Bank);
  if (!a) return;
  CharacterRecord& r = a->Record;
  // The two references pick the direction: a deposit moves gold from the purse to the bank, and a
  // withdrawal from the bank to the purse.
  int32_t& from = deposit ? r.Gold : r.BankGold;
  int32_t& to = deposit ? r.BankGold : r.Gold;
  if (gold <= 0 || gold > from)
    return SendConsole(c, deposit ? "No tienes esa cantidad de oro." : "No tienes esa cantidad de oro en la bóveda.", 3);
  // The check runs in 64 bits, so neither purse nor bank can go past kMaxGold.
  if (int64_t{to} + gold > kMaxGold) return SendConsole(c, "No puedes tener tanto oro.", 3);
  from -= gold;
  to += gold;
  Send(c, MsgSetGold{.Gold = r.Gold});
  Send(c, MsgSetBankGold{.Gold = r.BankGold});
  Send(c, MsgBankRefresh{});
}

}  // namespace kal::server
