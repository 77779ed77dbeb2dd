#pragma once
// The shortcut labels and pictures of the game window's side panel, the hover swaps of
// the map-name and level labels, and the world-map window frmMapa.
namespace kal {

void DrawMainShortcuts();
void RegisterWorldMapWindow();

}  // namespace kal
