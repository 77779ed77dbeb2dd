/*
 * Reads and writes the map file: a 273-byte header, then one record per tile in row order. Each
 * record is a flag byte and the layer 1 graphic, followed by layers 2 to 4 and the trigger only
 * when their flag bits are set. LoadMapFromBytes fills every tile and empties each tile after a
 * short read. It also removes characters and clears ground objects.
 */
#include <bit>
#include <vector>

#include "core/little_endian.h"
#include "engine/byte_reader.h"
#include "engine/characters.h"
#include "engine/map.h"

namespace kal {

namespace {

int16_t ReadI16(const uint8_t* p) { return int16_t(LoadLittle<uint16_t>(p)); }

// SetGrhIndex with start mode 2, the table looked up once per load.
void SetLayer(GrhInstance& layer, int16_t grhIndex, const IndexedTable<GrhInfo>& table) {
  layer.GrhIndex = grhIndex;
  if (grhIndex == 0) return;
  const GrhInfo* info = table.Find(grhIndex);
  layer.Started = info && info->NumFrames >= 2 ? 1 : 0;
  layer.Loops = layer.Started ? -1 : 0;
  layer.FrameCounter = 1;
  layer.Speed = info ? info->Speed : 0;
}

// One tile record; false when the bytes run out before its end.
bool ReadTile(const uint8_t*& p, const uint8_t* end, MapTile& tile,
              const IndexedTable<GrhInfo>& table) {
  // Every record has at least the flag byte and the layer 1 index.
  if (end - p < 3) return false;
  const uint8_t flags = p[0];
  // Bits 1..4 (0x1E) each add two bytes: flags 0x13 (blocked, layer 2, trigger) give 3 + 2 * 2 = 7
  // bytes.
  const ptrdiff_t length = 3 + 2 * std::popcount(unsigned(flags & 0x1E));
  if (end - p < length) return false;
  const uint8_t* field = p + 1;
  SetLayer(tile.Layers[1], ReadI16(field), table);
  field += 2;
  for (int layer = 2; layer <= kMapLayers; ++layer) {
    int16_t grh = 0;
    // Layer 2 uses bit 2, layer 3 bit 4 and layer 4 bit 8, matching the kTileHasLayer flags.
    if (flags & (1 << (layer - 1))) {
      grh = ReadI16(field);
      field += 2;
    }
    SetLayer(tile.Layers[size_t(layer)], grh, table);
  }
  tile.TriggerCode = (flags & kTileHasTrigger) ? ReadI16(field) : 0;
  // Only bit 0 is kept, so IsBlocked is 0 or 1.
  tile.IsBlocked = flags & kTileBlocked;
  p += length;
  return true;
}

void EmptyTile(MapTile& tile) {
  tile.IsBlocked = 0;
  // Only the indexes are cleared; the other instance fields keep their old values.
  for (GrhInstance& layer : tile.Layers) layer.GrhIndex = 0;
  tile.TriggerCode = 0;
}

}  // namespace

bool LoadMapFromBytes(std::span<const uint8_t> bytes) {
  const IndexedTable<GrhInfo>& table = GrhData();
  bool complete = bytes.size() >= kMapHeaderBytes;
  // A file shorter than the header empties every tile. After the first short record, every later
  // tile is emptied too.
  const uint8_t* p = bytes.data() + (complete ? kMapHeaderBytes : 0);
  const uint8_t* end = bytes.data() + bytes.size();
  for (MapTile& tile : MapTiles().Tiles()) {
    if (!complete || !ReadTile(p, end, tile, table)) {
      complete = false;
      EmptyTile(tile);
    }
    // Characters are removed even when the load is complete.
    if (tile.CharIndex > 0) RemoveCharacter(tile.CharIndex);
    tile.CharIndex = 0;
    tile.GroundObject.GrhIndex = 0;
  }
  return complete;
}

bool LoadMapFile(int mapNumber) {
  std::vector<uint8_t> bytes;
  // A failed read leaves bytes empty, so every tile ends up empty.
  ReadWholeFile(MapFilePath(mapNumber), bytes);  // opened read-only
  return LoadMapFromBytes(bytes) && !bytes.empty();
}

std::vector<uint8_t> WriteMapBytes(const MapTileGrid& tiles) {
  ByteWriter out;
  // The header is written as zeros.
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
      // Layer 1 is always written; indexes are narrowed to 16 bits, as the reader expects.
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
