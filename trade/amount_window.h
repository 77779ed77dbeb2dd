#pragma once
// FrmCantidad's work: how many units of the main inventory's selected item to drop, at the
// player's feet or, while an inventory drag is out on the map, on the tile under the
// pointer.
namespace kal {

// Opened by a drop on a map tile with Shift held: modal, and the drag ends when it goes.
// False when the window could not be shown (the drag then ends at once).
bool ShowAmountWindowForTileDrop();
// The window's unload: a tile drop's drag ends (the box empties with the window's state).
void AmountWindowUnloaded();

// Image1 and Image2. mouseX, mouseY: the game window's last pointer position over its map
// view (MouseX, MouseY), for a drop on the map.
void AmountDropTyped(int mouseX, int mouseY);
void AmountDropAll(int mouseX, int mouseY);

}  // namespace kal
