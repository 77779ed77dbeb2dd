/*
 * Keeps, for each map, two 100×100 byte grids (blocked and water) indexed row-major from 1-based
 * coordinates, plus a list of tile-to-map links searched linearly. LoadWorldMaps builds one
 * ServerMap per entry of the demo map table. It reads that map's file whole, loads it with
 * LoadMapFromBytes, copies each tile's flags from MapTiles() and IsWaterTile into the grids, and
 * attaches the demo links whose source is that map. Missing or incomplete files are appended to
 * `problems` and loading carries on. WorldMaps holds the maps in a vector and finds them by number
 * with a linear scan.
 */
#include "server/world_maps.h"

#include <fstream>
#include <iterator>

#include "core/paths.h"
#include "engine/map.h"
#include "tools/data/demo_world_table.h"

namespace kal::server {

// Valid coordinates are 1..100 on both axes, matching the grid size and the 1-based index in At().
bool IsInside(int x, int y) { return x >= 1 && x <= 100 && y >= 1 && y <= 100; }

ServerMap::ServerMap(int16_t number, std::string name, int16_t music, bool safe)
    : number_(number), name_(std::move(name)), music_(music), safe_(safe),
      blocked_(100 * 100, 0), water_(100 * 100, 0) {}

// IsInside is tested first, so At() is never called with off-map coordinates. Water() answers
// false off the map, where Blocked() answers true.
bool ServerMap::Blocked(int x, int y) const { return !IsInside(x, y) || blocked_[At(x, y)] != 0; }

bool ServerMap::Water(int x, int y) const { return IsInside(x, y) && water_[At(x, y)] != 0; }

// Returns the first link added at that tile.
std::optional<MapLink> ServerMap::LinkAt(int x, int y) const {
  for (const Link& l : links_) {
    if (l.x == x && l.y == y) return l.to;
  }
  return std::nullopt;
}

// Off-map writes are ignored.
void ServerMap::SetTile(int x, int y, bool blocked, bool water) {
  if (!IsInside(x, y)) return;
  blocked_[At(x, y)] = blocked;
  water_[At(x, y)] = water;
}

void ServerMap::AddLink(int x, int y, MapLink link) { links_.push_back({x, y, link}); }

// Returns the first map with the number. The pointer points into the vector, so a later Add can
// invalidate it.
const ServerMap* WorldMaps::Find(int16_t number) const {
  for (const ServerMap& m : maps_) {
    if (m.Number() == number) return &m;
  }
  return nullptr;
}

ServerMap* WorldMaps::Find(int16_t number) {
  for (ServerMap& m : maps_) {
    if (m.Number() == number) return &m;
  }
  return nullptr;
}

// An empty byte vector covers both a file that cannot be opened and a zero-length one.
WorldMaps LoadWorldMaps(const std::filesystem::path& dataFolder, std::vector<std::string>& problems) {
  WorldMaps world;
  for (const data::DemoMap& demo : data::kDemoMaps) {
    ServerMap map(demo.number, std::string(demo.name), demo.music, demo.safe);
    const std::string relative = "RECURSOS/MAPAS/Mapa" + std::to_string(demo.number) + ".map";
    std::ifstream in(ResolvePathUnder(dataFolder, relative), std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) {
      problems.push_back("falta el mapa " + relative);
    } else if (!LoadMapFromBytes(bytes)) {
      problems.push_back("mapa incompleto " + relative);
    }
    // Whenever any bytes were read, the tile flags are copied back for every cell. With no file,
    // both grids keep their zero start, which is open ground with no water.
    if (!bytes.empty()) {
      for (int y = 1; y <= 100; ++y) {
        for (int x = 1; x <= 100; ++x) {
          map.SetTile(x, y, MapTiles()(x, y).IsBlocked != 0, IsWaterTile(x, y));
        }
      }
    }
    for (const data::DemoMapLink& link : data::kDemoMapLinks) {
      if (link.map == demo.number) {
        // Destination coordinates are narrowed to uint8_t for MapLink.
        map.AddLink(link.x, link.y, {link.toMap, uint8_t(link.toX), uint8_t(link.toY)});
      }
    }
    // The map is moved into the world after its grids and links are complete.
    world.Add(std::move(map));
  }
  return world;
}

}  // namespace kal::server
