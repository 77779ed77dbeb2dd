/*
 * Looks up demo objects by number and derives what the client and the merchant need from each: the
 * client's type code, hit or defence ranges that grow with the price, and half-price sell values.
 */
#include "server/item_rules.h"

namespace kal::server {

namespace {

// Kinds missing from the switch fall through to 0.
uint8_t ClientType(data::ObjKind kind) {
  using data::ObjKind;
  switch (kind) {
    case ObjKind::Weapon: return 2;
    case ObjKind::Armour: return 3;
    case ObjKind::Shield: return 16;
    case ObjKind::Helmet: return 17;
    case ObjKind::Food: return 1;
    case ObjKind::Gold: return 5;
    case ObjKind::Key: return 9;
    case ObjKind::Potion: return 11;
    case ObjKind::Drink: return 13;
    case ObjKind::Tool: return 18;
    case ObjKind::Resource: return 22;
    case ObjKind::Scroll: return 24;
    case ObjKind::Ammo: return 32;
  }
  return 0;
}

}  // namespace

bool IsEquipment(data::ObjKind kind) {
  using data::ObjKind;
  return kind == ObjKind::Weapon || kind == ObjKind::Armour || kind == ObjKind::Shield ||
         kind == ObjKind::Helmet;
}

// A linear scan of the demo table: the first matching number wins, and an unknown number gives
// nothing.
std::optional<ItemInfo> FindItem(int16_t object) {
  for (const data::DemoObject& o : data::kDemoObjects) {
    if (o.number != object) continue;
    ItemInfo info{o.kind, o.equip, int16_t(data::ObjectGrh(o.number)), ClientType(o.kind), 0, 0, 0, 0, o.price};
    // Better gear costs more: strength follows the price.
    if (o.kind == data::ObjKind::Weapon) {
      // Example: price 600 gives hits 6 to 13.
      info.MinHit = int16_t(1 + o.price / 120);
      info.MaxHit = int16_t(3 + o.price / 60);
    } else if (IsEquipment(o.kind)) {
      // Example: price 450 gives defence 2 to 5.
      info.MinDef = int16_t(o.price / 200);
      info.MaxDef = int16_t(1 + o.price / 100);
    }
    return info;
  }
  return std::nullopt;
}

// The float keeps the half: price 7 gives 3.5.
float SellValue(int32_t price) { return static_cast<float>(price) / 2.0f; }

// Widened to 64 bits before multiplying so price times amount cannot overflow int; the division
// rounds down, so price 7 for 3 items gives 10.
int64_t SellPrice(int32_t price, int amount) { return int64_t{price} * amount / 2; }

}  // namespace kal::server
