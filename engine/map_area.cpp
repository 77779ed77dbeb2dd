/*
 * Sets the area of interest to a 27-tile square and clears what lies outside it.
 */
#include "engine/characters.h"
#include "engine/map.h"

namespace kal {

namespace {
// Rounds down to a multiple of 9, then steps one block back: x = 20 gives 9, so the area spans
// 9..35.
int16_t AreaStart(int coordinate) { return int16_t((coordinate / 9) * 9 - 9); }
}  // namespace

void ChangeArea(int x, int y) {
  AreaBounds& area = Area();
  area.AreaMinX = AreaStart(x);
  area.AreaMaxX = int16_t(area.AreaMinX + 26);
  area.AreaMinY = AreaStart(y);
  area.AreaMaxY = int16_t(area.AreaMinY + 26);
  for (int ty = 1; ty <= kMapSize; ++ty) {
    for (int tx = 1; tx <= kMapSize; ++tx) {
      if (area.Contains(tx, ty)) continue;
      MapTile& tile = MapTiles()(tx, ty);
      // The player's own character is never removed.
      if (tile.CharIndex > 0 && tile.CharIndex != OwnCharIndex()) RemoveCharacter(tile.CharIndex);
      tile.GroundObject.GrhIndex = 0;
    }
  }
  // Runs after the removals, so only the characters left are marked on their tiles.
  RelinkCharsToMap();
}

}  // namespace kal
