// The Canjeador's exchange: his catalogue, an entry's details, and buying with points.
#include <algorithm>
#include <string>

#include "net/messages/server_rest_events.h"
#include "net/messages/server_session.h"
#include "server/game_server.h"
#include "server/item_rules.h"
#include "tools/data/demo_world_table.h"

namespace kal::server {
namespace {

// The catalogue entry the client echoes (1-based), when it names that entry's object.
const data::DemoExchange* EntryOf(int16_t object, int16_t entry) {
  // Entries are 1-based, and the echoed entry must hold the named object, otherwise null: entry 2
  // sent with the object of entry 3 is refused.
  if (entry < 1 || size_t(entry) > data::kDemoExchange.size()) return nullptr;
  const data::DemoExchange& e = data::kDemoExchange[size_t(entry - 1)];
  return e.object == object ? &e : nullptr;
}

int Carried(const CharacterRecord& r, int16_t object) {
  int amount = 0;
  for (const InventorySlot& s : r.Inventory)
    if (s.Object == object) amount += s.Amount;
  return amount;
}

// A free slot, or one holding the object (stacks here stay far below their limit).
bool HasRoomFor(const CharacterRecord& r, int16_t object) {
  // Only checks for an empty or matching slot, not how full a stack is.
  for (const InventorySlot& s : r.Inventory)
    if (s.Object == 0 || s.Object == object) return true;
  return false;
}

bool HasRequirements(const CharacterRecord& r, const data::DemoExchange& e) {
  for (const data::DemoRequirement& q : e.requirements)
    if (q.object != 0 && Carried(r, q.object) < q.amount) return false;
  return true;
}

}  // namespace

void GameServer::OpenExchange(Client& c) {
  MsgExchangeWindowOpen m;
  for (size_t i = 0; i < data::kDemoExchange.size(); ++i) {
    const data::DemoExchange& e = data::kDemoExchange[i];
    ExchangeOffer o;
    for (const data::DemoRequirement& q : e.requirements)
      if (q.object != 0) o.Requirements.push_back({q.object, q.amount});
    o.RequirementCount = uint8_t(o.Requirements.size());
    o.ObjIndex = e.object;
    o.Amount = e.amount;
    o.GrhIndex = int16_t(data::ObjectGrh(e.object));
    // The 1-based position is sent so that EntryOf can match the entry when the client echoes it
    // back.
    o.Echo = int16_t(i + 1);
    m.Offers.push_back(o);
  }
  m.Count = uint8_t(m.Offers.size());
  // Points are sent only when the connection has a player; the catalogue is sent regardless.
  if (const Actor* a = PlayerOf(c)) Send(c, MsgExchangePointsSet{.Points = a->ExchangePoints});
  Send(c, m);
}

void GameServer::ExchangeSelect(Client& c, int16_t object, int16_t entry) {
  const data::DemoExchange* e = EntryOf(object, entry);
  const std::optional<ItemInfo> item = e ? FindItem(e->object) : std::nullopt;
  if (!item) return;
  MsgExchangeInfo m;
  // Defence minimum and maximum, two zeros, then hit minimum and maximum.
  m.Pairs = {item->MinDef, item->MaxDef, 0, 0, item->MinHit, item->MaxHit};
  m.Points = e->points;
  m.Drops = IsEquipment(item->Kind) ? 1 : 0;  // what is worn stays on a fallen character
  Send(c, m);
}

void GameServer::ExchangeBuy(Client& c, int16_t object, int16_t entry) {
  Actor* a = PlayerOf(c);
  const data::DemoExchange* e = EntryOf(object, entry);
  if (!a || !e) return;
  // Dead state, points, required objects and room are all checked before anything is taken.
  if (a->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", 3);
  if (a->ExchangePoints < e->points) return SendConsole(c, "No tienes suficientes puntos de canje.", 3);
  if (!HasRequirements(a->Record, *e)) return SendConsole(c, "No tienes los objetos que pide el canje.", 3);
  if (!HasRoomFor(a->Record, e->object)) return SendConsole(c, "No tienes espacio en el inventario.", 3);
  for (const data::DemoRequirement& q : e->requirements) {
    // An unused requirement owes 0, so its empty slots, whose object is also 0, are never emptied.
    int left = q.object != 0 ? q.amount : 0;
    // Takes from the lowest slots first, as crafting does, and clears a slot that reaches zero.
    for (int slot = 1; slot <= kInventorySlots && left > 0; ++slot) {
      InventorySlot& s = a->Record.Inventory[size_t(slot - 1)];
      if (s.Object != q.object) continue;
      const int taken = std::min<int>(left, s.Amount);
      s.Amount = int16_t(s.Amount - taken);
      left -= taken;
      if (s.Amount == 0) s = InventorySlot{};
      SendInventorySlot(c, *a, slot);
    }
  }
  GiveItem(*a, e->object, e->amount);
  // Points are deducted after the item is given, and the new total is sent to the client.
  a->ExchangePoints -= e->points;
  Send(c, MsgExchangePointsSet{.Points = a->ExchangePoints});
  std::string name;
  // The name is empty if the object is missing from the demo table.
  for (const data::DemoObject& o : data::kDemoObjects)
    if (o.number == e->object) name = std::string(o.name);
  SendConsole(c, "¡Has canjeado " + name + " por " + std::to_string(e->points) + " puntos!", 7);
}

}  // namespace kal::server
