// Using, equipping, dropping and picking up objects; gold on the ground.
#include <algorithm>

#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_world.h"
#include "server/character_rules.h"
#include "server/game_server.h"
#include "server/item_rules.h"

namespace kal::server {

namespace {
// Upper bound for one inventory stack. GiveItem will not grow a stack past it, and PickUp moves at
// most this many objects in one pickup.
constexpr int16_t kMaxStack = 10000;
// Slot number that DropAt treats as the character's gold rather than an inventory slot. It is
// tested before the 1..kInventorySlots range check.
constexpr uint8_t kGoldSlot = 26;
}  // namespace

// Slots are 1-based. Consumable kinds (Potion, Food, Drink) fall through to the shared tail, which
// plays the sound, takes one from the stack and resends the slot. Equipment is handed to EquipItem
// and is never consumed.
void GameServer::UseItem(Client& c, uint8_t slot) {
  Actor* a = PlayerOf(c);
  if (!a || slot < 1 || slot > kInventorySlots) return;
  // SendConsole returns void, so `return SendConsole(...)` reports the refusal and leaves in one
  // statement. The same pattern is used throughout these files.
  if (a->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", 3);
  InventorySlot& s = a->Record.Inventory[slot - 1];
  // FindItem is only called for a slot that holds an object. An empty slot, or an object with no
  // item info, returns silently.
  const std::optional<ItemInfo> item = s.Object > 0 ? FindItem(s.Object) : std::nullopt;
  if (!item) return;
  CharacterRecord& r = a->Record;
  switch (item->Kind) {
    case data::ObjKind::Potion:
      // Object 1 restores health and object 2 restores mana. Any other potion only prints a
      // message but is still consumed below.
      if (s.Object == 1) {
        // The sum is taken as int and clamped before narrowing. For example, 90 health + 30 with a
        // maximum of 100 gives min(100, 120) = 100.
        a->Health = int16_t(std::min<int>(a->MaxHealth, a->Health + 30));
        Send(c, MsgSetHealth{.Value = a->Health});
      } else if (s.Object == 2) {
        r.Mana = int16_t(std::min<int>(MaxMana(r), r.Mana + 30));
        Send(c, MsgSetMana{.Value = r.Mana});
      } else {
        SendConsole(c, "Te sientes renovado.", 7);
      }
      break;
    case data::ObjKind::Food:
      SendConsole(c, "¡Has comido!", 7);
      break;
    case data::ObjKind::Drink:
      SendConsole(c, "¡Has bebido!", 7);
      break;
    default:
      // Returns before the consume step at the end, so equipping never decrements the stack.
      if (IsEquipment(item->Kind)) return EquipItem(c, slot);
      return SendConsole(c, "No puedes usar este objeto.", 3);
  }
  Send(c, MsgSoundStart{.Sound = data::kSoundDrink, .X = a->X, .Y = a->Y});
  // The slot is reset to its default once the last unit is used. For example, Amount 1 → 0 leaves
  // an empty slot.
  if (--s.Amount <= 0) s = InventorySlot{};
  SendInventorySlot(c, *a, slot);
}

// Toggles the slot. An equipped slot is simply unequipped. Otherwise every other equipped slot of
// the same item kind is unequipped and resent first, so at most one item per kind stays worn.
void GameServer::EquipItem(Client& c, uint8_t slot) {
  Actor* a = PlayerOf(c);
  if (!a || slot < 1 || slot > kInventorySlots) return;
  if (a->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", 3);
  InventorySlot& s = a->Record.Inventory[slot - 1];
  const std::optional<ItemInfo> item = s.Object > 0 ? FindItem(s.Object) : std::nullopt;
  if (!item || !IsEquipment(item->Kind)) return SendConsole(c, "No puedes equipar este objeto.", 3);
  if (s.Equipped) {
    s.Equipped = false;
  } else {
    for (int i = 1; i <= kInventorySlots; ++i) {
      InventorySlot& other = a->Record.Inventory[size_t(i - 1)];
      // Only equipped slots are looked up. The slot being equipped is not yet equipped, so the
      // loop skips it.
      const std::optional<ItemInfo> o = other.Equipped ? FindItem(other.Object) : std::nullopt;
      if (o && o->Kind == item->Kind) {
        other.Equipped = false;
        SendInventorySlot(c, *a, i);
      }
    }
    s.Equipped = true;
  }
  SendInventorySlot(c, *a, slot);
  // The look is recomputed from the updated slots before it is broadcast to viewers.
  ApplyLook(*a);
  SendLookToViewers(*a);
}

// Searches outward from (x, y) in squares of radius 0, 1 and 2, row by row. The first tile that is
// neither blocked nor water, and is empty or already holds the same object, takes the whole
// amount. If none of the 25 tiles qualifies, nothing is placed.
void GameServer::PutOnGround(int16_t map, int x, int y, int16_t object, int32_t amount) {
  const ServerMap* m = maps_.Find(map);
  if (!m || amount <= 0) return;
  for (int radius = 0; radius <= 2; ++radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        const int tx = x + dx, ty = y + dy;
        // Blocked() is true outside 1..100. That keeps off-map tiles out, and it keeps the uint8_t
        // casts below in range.
        if (m->Blocked(tx, ty) || m->Water(tx, ty)) continue;
        // operator[] inserts an empty pile (Object 0) when the tile has none. Such a pile always
        // passes the next check and is filled.
        GroundItem& item = ground_[{map, tx, ty}];
        if (item.Object != 0 && item.Object != object) continue;
        // Viewers are told only when a new pile appears. Adding to an existing pile of the same
        // object sends nothing.
        if (item.Object == 0) {
          SendToViewersOfTile(map, tx, ty, MsgGroundObjectPut{.X = uint8_t(tx), .Y = uint8_t(ty),
                                                              .GrhIndex = int16_t(data::ObjectGrh(object))});
        }
        item.Object = object;
        // Piles are capped at 1,000,000. For example, 999,990 + 50 stores 1,000,000 and the excess
        // is lost.
        item.Amount = std::min<int32_t>(item.Amount + amount, 1'000'000);
        return;
      }
    }
  }
}

void GameServer::DropItem(Client& c, uint8_t slot, int16_t amount) {
  // Drops onto the player's own tile.
  if (Actor* a = PlayerOf(c)) DropAt(c, a->X, a->Y, slot, amount);
}

void GameServer::DropAt(Client& c, int x, int y, uint8_t slot, int16_t amount) {
  Actor* a = PlayerOf(c);
  if (!a || amount <= 0) return;
  if (a->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", 3);
  // The target tile must be one the player can see, which is what lets DropAt take coordinates
  // other than the player's own.
  if (!Sees(*a, x, y)) return SendConsole(c, "Estás demasiado lejos.", 3);
  if (slot == kGoldSlot) {
    // Drops at most the gold carried. For example, asking for 500 with 300 carried drops 300, and
    // 0 carried does nothing.
    const int32_t gold = std::min<int32_t>(amount, a->Record.Gold);
    if (gold <= 0) return;
    a->Record.Gold -= gold;
    Send(c, MsgSetGold{.Gold = a->Record.Gold});
    return PutOnGround(a->Map, x, y, kGoldObject, gold);
  }
  if (slot < 1 || slot > kInventorySlots) return;
  InventorySlot& s = a->Record.Inventory[slot - 1];
  if (s.Object <= 0) return;
  // Clamped to the stack size. Asking for 50 from a stack of 20 drops 20 and empties the slot.
  const int16_t dropped = std::min(amount, s.Amount);
  // Object and equipped state are captured first, because resetting an emptied slot erases both.
  const int16_t object = s.Object;
  const bool wasEquipped = s.Equipped;
  s.Amount = int16_t(s.Amount - dropped);
  if (s.Amount <= 0) s = InventorySlot{};
  SendInventorySlot(c, *a, slot);
  // Only a fully dropped, equipped stack changes the look. A partial drop leaves the item worn.
  if (wasEquipped && !s.Equipped) {
    ApplyLook(*a);
    SendLookToViewers(*a);
  }
  PutOnGround(a->Map, x, y, object, dropped);
}

// First looks for a stack of the same object that stays within kMaxStack, then for the first empty
// slot. For example, a stack of 9,990 plus 20 would reach 10,010, so the 20 go to an empty slot.
// It returns false with nothing changed when neither exists.
bool GameServer::GiveItem(Actor& a, int16_t object, int16_t amount) {
  int target = 0;
  for (int i = 1; i <= kInventorySlots && target == 0; ++i) {
    const InventorySlot& s = a.Record.Inventory[size_t(i - 1)];
    if (s.Object == object && s.Amount + amount <= kMaxStack) target = i;
  }
  for (int i = 1; i <= kInventorySlots && target == 0; ++i) {
    if (a.Record.Inventory[size_t(i - 1)].Object == 0) target = i;
  }
  if (target == 0) return false;
  InventorySlot& s = a.Record.Inventory[size_t(target - 1)];
  s.Object = object;
  s.Amount = int16_t(s.Amount + amount);
  // Actors without a connected client get the item silently.
  if (Client* c = ClientOf(a.Conn)) SendInventorySlot(*c, a, target);
  return true;
}

void GameServer::PickUp(Client& c) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  if (a->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", 3);
  auto it = ground_.find({a->Map, a->X, a->Y});
  if (it == ground_.end() || it->second.Object == 0) return SendConsole(c, "No hay nada aquí.", 3);
  GroundItem& item = it->second;
  if (item.Object == kGoldObject) {
    // The sum is computed in 64 bits and capped at 2,000,000,000 before narrowing back to int32_t.
    // The whole gold pile is always taken.
    a->Record.Gold = int32_t(std::min<int64_t>(int64_t(a->Record.Gold) + item.Amount, 2'000'000'000));
    Send(c, MsgSetGold{.Gold = a->Record.Gold});
    Send(c, MsgSoundStart{.Sound = data::kSoundGold, .X = a->X, .Y = a->Y});
    item.Amount = 0;
  } else {
    // A large pile is taken in steps. For example, a pile of 25,000 gives 10,000 now and leaves
    // 15,000 on the tile.
    const int16_t take = int16_t(std::min<int32_t>(item.Amount, kMaxStack));
    if (!GiveItem(*a, item.Object, take)) return SendConsole(c, "No puedes cargar más objetos.", 3);
    item.Amount -= take;
    // Picking something up can complete a fetch quest.
    CheckQuests(*a);
  }
  // The pile entry is erased only once it is emptied. The same iterator is used, so no second
  // lookup is needed.
  if (item.Amount <= 0) {
    ground_.erase(it);
    SendToViewersOfTile(a->Map, a->X, a->Y, MsgGroundObjectClear{.X = a->X, .Y = a->Y});
  }
}

}  // namespace kal::server
