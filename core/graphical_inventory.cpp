/*
 * Keeps an inventory's slots, selected slot and scroll row, and maps picture pixels to slot
 * numbers from the tile size, column count and row offset. MouseDown records a right-button drag
 * origin, MouseMove sets the tool tip and move flags, and MouseUp selects the slot under the
 * pointer and reports a finished drag through dragDone.
 */
#include "core/graphical_inventory.h"

namespace kal {

void clsGrapchicalInventory::Initialize(int maxObjs, const Layout& layout) {
  layout_ = layout;
  // Non-positive tile sizes fall back to 32 because Columns, VisibleRows and SlotAt divide by
  // them.
  if (layout_.tileWidth <= 0) layout_.tileWidth = 32;
  if (layout_.tileHeight <= 0) layout_.tileHeight = 32;
  grid_.Init(maxObjs < 0 ? 0 : maxObjs);
  rowOffset_ = 0;
  selected_ = 0;
  // With the scroll just reset, pixel (1, 1) lies in the first tile, so the frame starts on slot
  // 1.
  if (layout_.selectionFrame) selected_ = SlotAt(1, 1);
}

void clsGrapchicalInventory::SetItem(int slot, const SlotItem& item) { grid_.SetItem(slot, item); }

void clsGrapchicalInventory::ChangeSlotItemAmount(int slot, int32_t amount) {
  if (grid_.Valid(slot)) grid_.slots[static_cast<size_t>(slot)].Amount = amount;
}

void clsGrapchicalInventory::ClearAllSlots() {
  for (int s = 1; s <= MaxObjs(); ++s) grid_.SetItem(s, SlotItem{});
}

void clsGrapchicalInventory::SetMaxObjs(int maxObjs) {
  if (maxObjs < 0 || maxObjs == MaxObjs()) return;
  // Sized one past maxObjs so that slot number maxObjs can index the vector directly, as
  // ChangeSlotItemAmount does.
  grid_.slots.resize(static_cast<size_t>(maxObjs) + 1);
}

int32_t clsGrapchicalInventory::Amount(int slot, int32_t goldCarried) const {
  if (slot == kGoldPseudoSlot) return goldCarried;
  return grid_.Valid(slot) ? grid_.Item(slot).Amount : 0;
}

void clsGrapchicalInventory::SelectGold() { selected_ = kGoldPseudoSlot; }

void clsGrapchicalInventory::DeselectItem() { selected_ = 0; }

int clsGrapchicalInventory::Columns() const {
  const int c = layout_.width / layout_.tileWidth;
  return c > 0 ? c : 1;
}

int clsGrapchicalInventory::VisibleRows() const { return layout_.height / layout_.tileHeight; }

bool clsGrapchicalInventory::CanScroll(bool up) const {
  // Scrolling up moves the offset forward while slots remain below the view: 160x128 pixels in
  // 32-pixel tiles give 5 columns and 4 rows, so 30 slots allow offsets 0 to 2.
  if (up) return (rowOffset_ + VisibleRows()) * Columns() < MaxObjs();
  return rowOffset_ > 0;
}

void clsGrapchicalInventory::ScrollInventory(bool up) {
  if (CanScroll(up)) rowOffset_ += up ? 1 : -1;
}

int clsGrapchicalInventory::SlotAt(int x, int y) const {
  if (x < 0 || y < 0) return 0;
  // With 32-pixel tiles, 5 columns and offset 0, pixel (40, 70) is column 1, row 2, so slot 12.
  return x / layout_.tileWidth + (y / layout_.tileHeight + rowOffset_) * Columns() + 1;
}

void clsGrapchicalInventory::MouseDown(PointerButton button, int x, int y, bool inside) {
  if (button == PointerButton::Right && layout_.dragAndDrop && inside) dragOrigin_ = SlotAt(x, y);
}

void clsGrapchicalInventory::MouseMove(bool rightHeld, int x, int y, bool inside, const InventoryGrid& shown) {
  if (!inside) {
    if (uMoveItem) sMoveItem = true;
    return;
  }
  if (rightHeld) {
    uMoveItem = true;
    return;
  }
  const int slot = SlotAt(x, y);
  toolTip_ = slot <= grid_.SlotCount() && shown.Valid(slot) ? shown.Item(slot).Name : std::string{};
}

void clsGrapchicalInventory::MouseUp(PointerButton button, int x, int y, bool inside) {
  if (!inside) return;
  const int slot = SlotAt(x, y);
  if (button == PointerButton::Right && layout_.dragAndDrop) {
    // Beyond the last slot nothing is selected and nothing is moved.
    if (!grid_.Valid(slot)) return;
    selected_ = slot;
    // A drop on the origin slot only selects it; dragDone runs only for a different slot and a
    // valid origin.
    if (slot != dragOrigin_ && grid_.Valid(dragOrigin_) && dragDone) dragDone(dragOrigin_, slot);
    return;
  }
  if (!sMoveItem) selected_ = grid_.Valid(slot) ? slot : 0;
  uMoveItem = false;
}

std::string FormatAmount(int64_t amount) {
  if (amount == 0) return {};
  const bool negative = amount < 0;
  std::string digits = std::to_string(negative ? -amount : amount);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: 1234567 becomes
    // 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

clsGrapchicalInventory& MainInventory() {
  static clsGrapchicalInventory inventory;
  return inventory;
}

}  // namespace kal
