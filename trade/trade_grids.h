#pragma once
// The item grids of the merchant and bank windows: their slot counts and picture sizes.
// A drag's outcome depends on where it is released relative to its grid, so the sizes
// live here with the rules; the windows place the grids.
#include "core/graphical_inventory.h"

namespace kal {

inline constexpr int kMerchantControlSlots = 50;
inline constexpr int kBankControlSlots = 40;

// Both merchant grids: 7 x 8 cells, the merchant's on the left.
inline constexpr int kMerchantGridWidth = 224, kMerchantGridHeight = 256;
// The bank's grid on top (10 x 4 cells), the player's below it (10 x 3 cells).
inline constexpr int kBankGridWidth = 320, kBankGridHeight = 128;
inline constexpr int kBankUserGridWidth = 320, kBankUserGridHeight = 96;

// Sets a grid control up for a window that has just opened: nothing selected until the
// player clicks a slot.
void InitTradeControl(clsGrapchicalInventory& control, int slots, int width, int height);

// Strictly inside a grid of that size (positions in the grid's own pixels).
bool InsideGrid(int x, int y, int width, int height);

// The end of a drag from a grid: the pointer is back to normal, the drag flags cleared.
void EndGridDrag(clsGrapchicalInventory& control);

// The merchant's gold refusals, on the main console.
void TradeConsoleLine(const char* text);
void ClickSound();

}  // namespace kal
