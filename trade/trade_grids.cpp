/*
 * Shared helpers for the grids of the merchant and bank windows: setup, the drop test against a
 * grid's bounds, drag cleanup, a console line and the click sound.
 */
#include "trade/trade_grids.h"

#include "audio/audio.h"
#include "core/console.h"

namespace kal {

void InitTradeControl(clsGrapchicalInventory& control, int slots, int width, int height) {
  clsGrapchicalInventory::Layout layout;
  layout.width = width;
  layout.height = height;
  control.Initialize(slots, layout);
  control.DeselectItem();
  EndGridDrag(control);
}

// Edges count as outside: x equal to 0 or to the width fails.
bool InsideGrid(int x, int y, int width, int height) { return x > 0 && x < width && y > 0 && y < height; }

void EndGridDrag(clsGrapchicalInventory& control) {
  control.uMoveItem = false;
  control.sMoveItem = false;
}

void TradeConsoleLine(const char* text) { AddToConsole(MainConsole(), text, 2, 51, 223, true, true, true); }

void ClickSound() { Audio().PlayWave("click.Wav"); }

}  // namespace kal
