#pragma once
// Slot shapes the window layouts repeat: equal slots set out in rows, and the close cross
// in a window's top-right corner.
#include "core/views/main_window_view.h"

namespace kal {

// Equal slots in rows of `columns`, counted along the rows.
struct SlotGrid {
  int left, top;
  int columns;
  int stepX, stepY;  // from one slot's top left to the next one's
  int width, height;

  constexpr WindowSlot At(int n) const {
    return {left + (n % columns) * stepX, top + (n / columns) * stepY, width, height};
  }
};

// The "X" that closes a window, 8 pixels in from its top-right corner.
constexpr WindowSlot CornerCross(int windowWidth) { return {windowWidth - 32, 8, 24, 24}; }

}  // namespace kal
