/*
 * Carries out FrmCantidad's two buttons. Each takes the selected slot of the main inventory and
 * sends a drop request. While an inventory drag is out on the map, the request targets the tile
 * under the pointer through ScreenToTile; otherwise it is a plain drop. Close clears the box and
 * unloads the form. EndsDragOnClose is set only by ShowAmountWindowForTileDrop, and the unload
 * handler uses it to end the drag.
 */
#include "trade/amount_window.h"

#include <algorithm>
#include <cstdint>

#include "core/console_fonts.h"
#include "core/forms.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/trade_views.h"
#include "engine/tile_engine.h"
#include "protocol/item_writers.h"
#include "trade/amount_text.h"

namespace kal {
namespace {

AmountView& W() { return AmountWindow(); }

void Close() {
  W().Text.clear();
  Forms().Unload(FormId::FrmCantidad);
}

// The units in a slot; for the gold pseudo-slot, the gold carried.
int64_t HeldAmount(int slot) {
  return slot == kGoldPseudoSlot ? Session().GoldCarried : Session().Inventory.Item(slot).Amount;
}

bool DraggedOntoMap() { return MainInventory().sMoveItem; }

void DropOnMap(int mouseX, int mouseY, int slot, int64_t amount) {
  uint8_t x = 0, y = 0;
  ScreenToTile(mouseX, mouseY, x, y);
  WriteDropAt(x, y, static_cast<uint8_t>(slot), WireItemAmount(amount));
}

}  // namespace

bool ShowAmountWindowForTileDrop() {
  if (!Forms().ShowModal(FormId::FrmCantidad, FormId::frmMain)) return false;
  W().EndsDragOnClose = true;
  return true;
}

void AmountWindowUnloaded() {
  if (W().EndsDragOnClose) MainInventory().sMoveItem = false;
}

void AmountDropTyped(int mouseX, int mouseY) {
  // An empty box closes the window, while text that is not a number leaves it open and unchanged.
  if (W().Text.empty()) return Close();
  if (!IsNumberText(W().Text)) return;
  const int64_t amount = TextAmount(W().Text);
  const int slot = MainInventory().SelectedItem();
  // Without a selected item there is nothing to drop.
  if (slot == 0) return Close();
  if (DraggedOntoMap()) {
    // Only drops onto the map are checked against the amount held; a plain drop sends the typed
    // amount as it is.
    if (amount > HeldAmount(slot)) {
      PrintConsoleLine("No tienes esa cantidad!", 65, 190, 156);
      return Close();
    }
    DropOnMap(mouseX, mouseY, slot, amount);
  } else {
    WriteDrop(static_cast<uint8_t>(slot), WireItemAmount(amount));
  }
  Close();
}

void AmountDropAll(int mouseX, int mouseY) {
  const int slot = MainInventory().SelectedItem();
  // With nothing selected the window stays open.
  if (slot == 0) return;
  if (DraggedOntoMap()) {
    DropOnMap(mouseX, mouseY, slot, HeldAmount(slot));
  } else if (slot == kGoldPseudoSlot) {
    // Dropping all gold at the feet sends kGoldSlot instead of the pseudo-slot, capped at 0 to
    // 10000 units.
    WriteDrop(kGoldSlot, static_cast<int16_t>(std::clamp<int64_t>(Session().GoldCarried, 0, kMaxItemAmount)));
  } else {
    WriteDrop(static_cast<uint8_t>(slot), WireItemAmount(HeldAmount(slot)));
  }
  Close();
}

}  // namespace kal
