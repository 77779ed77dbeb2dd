#pragma once
// The shortcut labels and pictures of the game window's side panel, the hover swaps of
// the map-name and level labels (a double click on the coordinates opens frmMapa).
namespace kal {

void DrawMainShortcuts();

}  // namespace kal
