#pragma once
// The demo objects as the server plays them: what they are, how hard they hit or protect.
#include <cstdint>
#include <optional>

#include "tools/data/demo_world_table.h"

namespace kal::server {

inline constexpr int16_t kGoldObject = 11;

struct ItemInfo {
  data::ObjKind Kind;
  int16_t Equip;
  int16_t Grh;
  uint8_t Type;  // the client's object-type number
  int16_t MinHit, MaxHit, MinDef, MaxDef;
  int32_t Price;
};

std::optional<ItemInfo> FindItem(int16_t object);
// What a merchant pays for one unit: half the price (the client shows it as the item's value).
float SellValue(int32_t price);
// What he pays for `amount` units, the fraction cut off.
int64_t SellPrice(int32_t price, int amount);
bool IsEquipment(data::ObjKind kind);

// The item's picture and figures as a slot message carries them, `value` as its price.
template <class SlotMessage, class Value>
void FillItemFields(SlotMessage& m, const ItemInfo& item, Value value) {
  m.GrhIndex = item.Grh;
  m.ObjType = item.Type;
  m.MaxHit = item.MaxHit;
  m.MinHit = item.MinHit;
  m.MaxDef = item.MaxDef;
  m.MinDef = item.MinDef;
  m.Value = value;
}

}  // namespace kal::server
