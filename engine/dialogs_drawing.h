#pragma once

namespace kal {

// Connects the overhead dialogs, the guild lines and the damage numbers to the frame's
// drawing (the world-draw hooks of the tile engine). Run once at start-up.
void InstallOverlayDrawing();

}  // namespace kal
