#pragma once
// The texts the frame draws over the world with the main window's font: the overhead
// dialogs, the guild lines and the damage numbers.

namespace kal {

// Overhead dialogs, then guild lines: drawn into the back buffer after the world.
void DrawOverheadDialogs();
void DrawGuildLines();

// The damage number of a map tile, when one is active, centred at (pixelX, pixelY); run for
// every tile of the middle pass while damage numbers are on.
void DrawTileDamageNumber(int tileX, int tileY, int pixelX, int pixelY);

}  // namespace kal
