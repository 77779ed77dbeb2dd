#include <vector>

#include "engine/byte_reader.h"
#include "engine/characters.h"
#include "engine/map.h"

namespace kal {

namespace {

// One tile record; false when the bytes ran out (the tile is then left empty).
bool ReadTile(ByteReader& in, MapTile& tile) {
  const uint8_t flags = in.U8();
  const int16_t ground = in.I16();
  int16_t layers[kMapLayers + 1] = {0, ground, 0, 0, 0};
  if (flags & kTileHasLayer2) layers[2] = in.I16();
  if (flags & kTileHasLayer3) layers[3] = in.I16();
  if (flags & kTileHasLayer4) layers[4] = in.I16();
  const int16_t trigger = (flags & kTileHasTrigger) ? in.I16() : 0;
  if (in.Failed()) return false;
  tile.IsBlocked = flags & kTileBlocked;
  for (int layer = 1; layer <= kMapLayers; ++layer) {
    tile.Layers[size_t(layer)].GrhIndex = layers[layer];
    if (layers[layer] != 0) SetGrhIndex(tile.Layers[size_t(layer)], layers[layer], 2);
  }
  tile.TriggerCode = trigger;
  return true;
}

void EmptyTile(MapTile& tile) {
  tile.IsBlocked = 0;
  for (GrhInstance& layer : tile.Layers) layer.GrhIndex = 0;
  tile.TriggerCode = 0;
}

}  // namespace

bool LoadMapFromBytes(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  in.Skip(kMapHeaderBytes);
  bool complete = !in.Failed();
  for (int y = 1; y <= kMapSize; ++y) {
    for (int x = 1; x <= kMapSize; ++x) {
      MapTile& tile = MapTiles()(x, y);
      if (!complete || !ReadTile(in, tile)) {
        complete = false;
        EmptyTile(tile);
      }
      if (tile.CharIndex > 0) RemoveCharacter(tile.CharIndex);
      tile.CharIndex = 0;
      tile.GroundObject.GrhIndex = 0;
    }
  }
  return complete;
}

bool LoadMapFile(int mapNumber) {
  std::vector<uint8_t> bytes;
  ReadWholeFile(MapFilePath(mapNumber), bytes);  // opened read-only
  return LoadMapFromBytes(bytes) && !bytes.empty();
}

std::vector<uint8_t> WriteMapBytes(const MapTileGrid& tiles) {
  ByteWriter out;
  out.Zeros(kMapHeaderBytes);
  for (int y = 1; y <= kMapSize; ++y) {
    for (int x = 1; x <= kMapSize; ++x) {
      const MapTile& tile = tiles(x, y);
      uint8_t flags = tile.IsBlocked ? kTileBlocked : 0;
      if (tile.Layers[2].GrhIndex) flags |= kTileHasLayer2;
      if (tile.Layers[3].GrhIndex) flags |= kTileHasLayer3;
      if (tile.Layers[4].GrhIndex) flags |= kTileHasLayer4;
      if (tile.TriggerCode) flags |= kTileHasTrigger;
      out.U8(flags);
      out.I16(int16_t(tile.Layers[1].GrhIndex));
      for (int layer = 2; layer <= kMapLayers; ++layer)
        if (tile.Layers[size_t(layer)].GrhIndex) out.I16(int16_t(tile.Layers[size_t(layer)].GrhIndex));
      if (tile.TriggerCode) out.I16(tile.TriggerCode);
    }
  }
  return std::move(out.Data());
}

bool WriteMapFile(const std::filesystem::path& path, const MapTileGrid& tiles) {
  return WriteWholeFile(path, WriteMapBytes(tiles));
}

}  // namespace kal
