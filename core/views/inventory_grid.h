#pragma once
// The items of one inventory grid (main inventory, bank, merchant, trade offers), as the
// handlers fill them and the grid controls draw them. Slots count from 1.
#include <cstdint>
#include <string>
#include <vector>

namespace kal {

struct SlotItem {
  int16_t ObjIndex = 0;
  int32_t Amount = 0;
  uint8_t Equipped = 0;
  int16_t GrhIndex = 0;
  uint8_t ObjType = 0;
  int16_t MaxHit = 0, MinHit = 0, MaxDef = 0, MinDef = 0;
  float Value = 0;
  std::string Name;
};

struct InventoryGrid {
  InventoryGrid() = default;
  explicit InventoryGrid(int slots) { Init(slots); }

  bool initialised = false;
  std::vector<SlotItem> slots;  // index 0 unused

  void Init(int count) {
    slots.assign(static_cast<size_t>(count) + 1, SlotItem{});
    initialised = true;
  }
  void Release() {
    slots.clear();
    initialised = false;
  }
  int SlotCount() const { return slots.empty() ? 0 : static_cast<int>(slots.size()) - 1; }
  bool Valid(int slot) const { return slot >= 1 && slot <= SlotCount(); }
  // Out-of-range slots are ignored, as a grid control ignores them.
  void SetItem(int slot, const SlotItem& item) {
    if (Valid(slot)) slots[static_cast<size_t>(slot)] = item;
  }
  const SlotItem& Item(int slot) const {
    static const SlotItem kEmpty;
    return Valid(slot) ? slots[static_cast<size_t>(slot)] : kEmpty;
  }
  // Any slot holding an amount above 0.
  bool HasAnyItem() const {
    for (size_t i = 1; i < slots.size(); ++i)
      if (slots[i].Amount > 0) return true;
    return false;
  }
};

}  // namespace kal
