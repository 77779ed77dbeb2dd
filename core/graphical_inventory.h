#pragma once
// The item grid behind every inventory picture: slots, the selected slot, scrolling by
// rows, and the right-button drag from slot to slot. Drawing lives with the views; this
// keeps the state they draw and turns pointer events into selections and moves.
#include <cstdint>
#include <functional>
#include <string>

#include "core/views/inventory_grid.h"

namespace kal {

inline constexpr int kGoldPseudoSlot = 26;

enum class PointerButton { Left, Right, Middle };

class clsGrapchicalInventory {
 public:
  struct Layout {
    int width = 160, height = 128;  // the picture, pixels
    int tileWidth = 32, tileHeight = 32;
    int startX = 0, startY = 0;
    bool showAmounts = true, formatAmounts = true, selectionFrame = true, dragAndDrop = true;
  };

  void Initialize(int maxObjs, const Layout& layout);

  void SetItem(int slot, const SlotItem& item);
  void ChangeSlotItemAmount(int slot, int32_t amount);
  void ClearAllSlots();
  void SetMaxObjs(int maxObjs);
  int MaxObjs() const { return grid_.SlotCount(); }
  const SlotItem& Item(int slot) const { return grid_.Item(slot); }
  // Gold for slot 26 whatever that slot holds; 0 outside the grid.
  int32_t Amount(int slot, int32_t goldCarried) const;

  int SelectedItem() const { return selected_; }
  void SelectGold();
  void DeselectItem();
  void ToggleShowValue(bool show) { layout_.showAmounts = show; }

  int Columns() const;
  int VisibleRows() const;
  int RowOffset() const { return rowOffset_; }
  bool CanScroll(bool up) const;
  void ScrollInventory(bool up);
  int FirstVisibleSlot() const { return rowOffset_ * Columns() + 1; }
  const Layout& GetLayout() const { return layout_; }

  // The slot under a pixel of the picture (may be beyond the last slot).
  int SlotAt(int x, int y) const;

  // Pointer events in picture pixels; `inside` says whether the pointer is on the picture.
  void MouseDown(PointerButton button, int x, int y, bool inside);
  // `shown` holds the items the picture draws: the tool tip names the one under the pointer.
  void MouseMove(bool rightHeld, int x, int y, bool inside, const InventoryGrid& shown);
  void MouseUp(PointerButton button, int x, int y, bool inside);
  // The name of the item under the pointer, set by MouseMove.
  const std::string& ToolTip() const { return toolTip_; }

  bool uMoveItem = false;
  bool sMoveItem = false;
  std::function<void(int originalSlot, int newSlot)> dragDone;

 private:
  InventoryGrid grid_;
  Layout layout_;
  int selected_ = 0;
  int rowOffset_ = 0;
  int dragOrigin_ = 0;
  std::string toolTip_;
};

// "#,###,###,###": thousands separated by commas, 0 as an empty text.
std::string FormatAmount(int64_t amount);

// The game window's inventory (picInv, 30 slots).
clsGrapchicalInventory& MainInventory();

}  // namespace kal
