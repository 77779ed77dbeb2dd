#pragma once
// The map the player is on: 100 x 100 tiles indexed (X, Y) from 1, the map-file format,
// the area of interest and the small tile queries other modules use.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/grh.h"

namespace kal {

inline constexpr int kMapSize = 100;
inline constexpr int kMapLayers = 4;

// The floating damage number of a tile lives in its own table beside this one.
struct MapTile {
  std::array<GrhInstance, kMapLayers + 1> Layers{};  // 1 ground, 2 decoration, 3 scenery, 4 roof
  int16_t CharIndex = 0;
  GrhInstance GroundObject;
  uint8_t IsBlocked = 0;
  int16_t TriggerCode = 0;
};

class MapTileGrid {
 public:
  MapTileGrid() : tiles_(size_t(kMapSize) * kMapSize) {}
  // Callers check IsInsideMap first; outside positions give a scratch tile that is reset
  // on every such access, so a stray write never lands on the map.
  MapTile& operator()(int x, int y);
  const MapTile& operator()(int x, int y) const;
  void Clear();
  // All tiles row by row (Y = 1..100, X = 1..100 within a row), the map file's order.
  std::span<MapTile> Tiles() { return tiles_; }

 private:
  std::vector<MapTile> tiles_;
  mutable MapTile outside_;
};

MapTileGrid& MapTiles();

struct AreaBounds {
  int16_t AreaMinX = 0, AreaMaxX = 0, AreaMinY = 0, AreaMaxY = 0;
  bool Contains(int x, int y) const {
    return x >= AreaMinX && x <= AreaMaxX && y >= AreaMinY && y <= AreaMaxY;
  }
};
AreaBounds& Area();

bool IsInsideMap(int x, int y);
bool IsWaterTile(int x, int y);
// The player stands under a roof when his tile's trigger is 1, 2 or 4.
bool IsRoofTrigger(int16_t triggerCode);
bool IsUnderRoofAt(int x, int y);

// --- Map files: "Mapa<n>.map" in \RECURSOS\MAPAS\ -----------------------------------
inline constexpr size_t kMapHeaderBytes = 273;

enum : uint8_t {
  kTileBlocked = 1,
  kTileHasLayer2 = 2,
  kTileHasLayer3 = 4,
  kTileHasLayer4 = 8,
  kTileHasTrigger = 16,
};

// The path of a map number's file under the program folder.
std::filesystem::path MapFilePath(int mapNumber);

// Reads a map (read-only). Tiles a short file does not reach are left empty. Characters
// standing on the map are removed and ground objects cleared. False when the file cannot
// be opened (the map is then empty) or was short.
bool LoadMapFile(int mapNumber);
bool LoadMapFromBytes(std::span<const uint8_t> bytes);
// The map as file bytes (header zeroed), used by tests and the demo-data tool.
std::vector<uint8_t> WriteMapBytes(const MapTileGrid& tiles);
bool WriteMapFile(const std::filesystem::path& path, const MapTileGrid& tiles);

// The area of interest around (x, y); characters and objects outside it are dropped.
void ChangeArea(int x, int y);
// Marks every character in use on its tile (defined with the character table).
void RelinkCharsToMap();

// Single-tile changes ordered by the server; positions outside the map are ignored.
void SetGroundObject(int x, int y, int32_t grhIndex);
void RemoveGroundObject(int x, int y);
void SetTileBlocked(int x, int y, bool blocked);

}  // namespace kal
