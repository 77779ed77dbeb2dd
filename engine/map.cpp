/*
 * Holds the map as a flat row-major vector of 100 x 100 tiles. The accessor maps 1-based (x, y) to
 * (y - 1) * 100 + (x - 1), so (3, 2) is element 102. MapTiles and Area are function-local statics
 * shared by the whole program. The tile queries and server changes all check the bounds before
 * touching a tile.
 */
#include "engine/map.h"

#include "core/paths.h"
#include "engine/fixed_graphics.h"

namespace kal {

MapTile& MapTileGrid::operator()(int x, int y) {
  if (!IsInsideMap(x, y)) {
    // Reset on each access, so a stray write made through an earlier outside access is gone.
    outside_ = MapTile{};
    return outside_;
  }
  return tiles_[size_t(y - 1) * kMapSize + size_t(x - 1)];
}

const MapTile& MapTileGrid::operator()(int x, int y) const {
  if (!IsInsideMap(x, y)) {
    // The const accessor can reset the scratch tile only because it is mutable.
    outside_ = MapTile{};
    return outside_;
  }
  return tiles_[size_t(y - 1) * kMapSize + size_t(x - 1)];
}

void MapTileGrid::Clear() {
  for (MapTile& tile : tiles_) tile = MapTile{};
}

MapTileGrid& MapTiles() {
  static MapTileGrid tiles;
  return tiles;
}

AreaBounds& Area() {
  static AreaBounds bounds;
  return bounds;
}

bool IsInsideMap(int x, int y) { return x >= 1 && x <= kMapSize && y >= 1 && y <= kMapSize; }

bool IsWaterTile(int x, int y) {
  if (!IsInsideMap(x, y)) return false;
  const MapTile& tile = MapTiles()(x, y);
  // A water graphic in layer 1 counts only when layer 2 is empty.
  return IsWaterGrh(tile.Layers[1].GrhIndex) && tile.Layers[2].GrhIndex == 0;
}

bool IsRoofTrigger(int16_t triggerCode) {
  return triggerCode == 1 || triggerCode == 2 || triggerCode == 4;
}

bool IsUnderRoofAt(int x, int y) {
  return IsInsideMap(x, y) && IsRoofTrigger(MapTiles()(x, y).TriggerCode);
}

std::filesystem::path MapFilePath(int mapNumber) {
  return ResolvePath("\\RECURSOS\\MAPAS\\Mapa" + std::to_string(mapNumber) + ".map");
}

void SetGroundObject(int x, int y, int32_t grhIndex) {
  if (!IsInsideMap(x, y)) return;
  GrhInstance& object = MapTiles()(x, y).GroundObject;
  // Start mode 2: animated ground objects play, stills stay still.
  SetGrhIndex(object, grhIndex, 2);
}

void RemoveGroundObject(int x, int y) {
  if (IsInsideMap(x, y)) MapTiles()(x, y).GroundObject.GrhIndex = 0;
}

void SetTileBlocked(int x, int y, bool blocked) {
  if (IsInsideMap(x, y)) MapTiles()(x, y).IsBlocked = blocked ? 1 : 0;
}

}  // namespace kal
