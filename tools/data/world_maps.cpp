/*
 * Builds the three demo maps tile by tile and writes each as a ".map" file named by its map
 * number. MapBuilder wraps a MapTileGrid with a seed, and every random choice goes through Hash01
 * keyed by position and seed, so each map comes out the same on every run. Layer 1 holds ground, 2
 * decoration, 3 scenery (blocking by default) and 4 roofs, and TriggerCode 1 marks house
 * interiors. Each builder lays ground, then fixed features, then greenery or carved caves.
 * ClearMeetingPoints comes last so nothing painted later can block spawn, link or start tiles.
 */
#include "tools/data/world_maps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/byte_reader.h"
#include "tools/data/demo_world_table.h"

namespace kal::data {

namespace {

class MapBuilder {
 public:
  explicit MapBuilder(int seed) : seed_(seed) {}
  MapTile& At(int x, int y) { return grid_(x, y); }
  int32_t Pick(const std::vector<int32_t>& set, int x, int y) const {
    // Scales the hash to an index into the set. The modulo keeps the index inside even if the
    // product equals the set's size. With four graphics and a hash of 0.6, for example, it picks
    // index 2.
    return set[size_t(Hash01(x, y, seed_) * float(set.size())) % set.size()];
  }
  void Ground(int x, int y, int32_t grh) {
    // Writes outside the map are dropped, so shapes near the edge can be painted without clipping
    // them first.
    if (IsInsideMap(x, y)) At(x, y).Layers[1].GrhIndex = grh;
  }
  void GroundRect(int x0, int y0, int x1, int y1, const std::vector<int32_t>& set) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Ground(x, y, Pick(set, x, y));
  }
  void Deco(int x, int y, int32_t grh) {
    if (IsInsideMap(x, y)) At(x, y).Layers[2].GrhIndex = grh;
  }
  // Scenery on layer 3 stands in the way.
  void Thing(int x, int y, int32_t grh, bool blocks = true) {
    if (!IsInsideMap(x, y)) return;
    At(x, y).Layers[3].GrhIndex = grh;
    // Scenery placed with blocks false, such as a door, shows on layer 3 but leaves the tile
    // passable.
    if (blocks) At(x, y).IsBlocked = 1;
  }
  bool Free(int x, int y) {
    // A tile is free only if it has no scenery, no roof and no block flag.
    return IsInsideMap(x, y) && !At(x, y).Layers[3].GrhIndex && !At(x, y).Layers[4].GrhIndex && !At(x, y).IsBlocked;
  }
  // The salt shifts the seed, so each use of noise gets its own independent pattern over the same
  // tiles.
  float Noise(int x, int y, int salt) const { return Hash01(x, y, seed_ + salt); }
  // Moves the grid out. The builder is finished after this.
  MapTileGrid Take() { return std::move(grid_); }

 private:
  int seed_;
  MapTileGrid grid_;
};

// Town trees are mostly broad-leaved; forest trees mostly pines with oaks and a few birches.
int32_t Tree(const MapBuilder& m, int x, int y, bool forest) {
  const float n = m.Noise(x, y, 5), kind = m.Noise(x, y, 6);
  // In town, n below 0.15 picks kTreeGrh and anything else one of the nine graphics from
  // kTreeGrhs.First. For example, n 0.5 gives First+4.
  if (!forest) return n < 0.15f ? kTreeGrh : kTreeGrhs.First + int32_t(n * 9) % 9;
  // In the forest, kind below 0.6 picks First+3..5, below 0.9 picks kTreeGrh or First+0..2, and
  // the rest picks First+6..8.
  if (kind < 0.6f) return kTreeGrhs.First + 3 + int32_t(n * 3) % 3;
  if (kind < 0.9f) return n < 0.3f ? kTreeGrh : kTreeGrhs.First + int32_t(n * 3) % 3;
  return kTreeGrhs.First + 6 + int32_t(n * 3) % 3;
}

// A house: stone side and back walls, a timbered front with windows and a door, a planked
// floor under a roof that fades while the player is inside (trigger 1).
void House(MapBuilder& m, const SceneryArt& s, const GroundArt& g, int x0, int y0, int x1, int y1, int doorX,
           int roofColour, int32_t sign) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      m.Ground(x, y, m.Pick(g.planks, x, y));
      const bool edge = x == x0 || x == x1 || y == y0;
      // Row y1 is the front. Its door tile is passable, and a window goes wherever (x-x0)%3 is 1
      // away from the corners.
      if (y == y1) {
        if (x == doorX) m.Thing(x, y, s.door, false);
        else m.Thing(x, y, (x - x0) % 3 == 1 && x != x0 && x != x1 ? s.wallWindow : s.wall);
      } else if (edge) {
        m.Thing(x, y, s.wallSide);
      } else {
        m.At(x, y).TriggerCode = 1;
      }
      if (y < y1) {
        // Rows above the front get roof graphics by their place on the roof. For y0 33 and y1 40
        // the ridge is 36, so row 33 takes 0, rows 34–35 take 1, row 36 takes 2, rows 37–38 take 3
        // and row 39 takes 4. Columns use 0 at the left wall, 2 at the right wall and 1 in
        // between.
        const int ridge = y0 + (y1 - 1 - y0) / 2;
        const int row = y == y0 ? 0 : y == y1 - 1 ? 4 : y < ridge ? 1 : y == ridge ? 2 : 3;
        const int column = x == x0 ? 0 : x == x1 ? 2 : 1;
        m.At(x, y).Layers[4].GrhIndex = s.roof[size_t(roofColour)][size_t(row)][size_t(column)];
      }
    }
  // The door tile gets the interior trigger too, so it is marked from the doorway in.
  m.At(doorX, y1).TriggerCode = 1;
  // The sign stands two tiles right of the door, just outside the front, and the flower pot one
  // tile left of it.
  if (sign) m.Thing(doorX + 2, y1 + 1, sign);
  m.Thing(doorX - 1, y1 + 1, s.flowerPot);
}

void Road(MapBuilder& m, const GroundArt& g, int x0, int y0, int x1, int y1) {
  // The corners are put in order first, so callers may pass them either way round.
  m.GroundRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), g.dirt);
}

// Scatters trees, bushes and flowers on the free grass of a rectangle.
void Greenery(MapBuilder& m, const DemoArt& art, int x0, int y0, int x1, int y1, float trees, bool pines) {
  const SceneryArt& s = art.scenery;
  const GroundArt& g = art.ground;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Only free tiles whose ground is one of the grass graphics get greenery, so roads, plazas,
      // sand and floors stay bare.
      if (!m.Free(x, y)) continue;
      const int32_t ground = m.At(x, y).Layers[1].GrhIndex;
      if (std::find(g.grass.begin(), g.grass.end(), ground) == g.grass.end()) continue;
      const float n = m.Noise(x, y, 11);
      const float cluster = m.Noise(x / 5, y / 5, 12);
      // Clustering noise on 5×5 blocks raises or lowers the tree chance. With trees 0.10 and
      // cluster 0.5, for example, n must be below 0.09. The (x+y) parity keeps trees off
      // neighbouring tiles in a row or column.
      if (n < trees * (0.4f + cluster) && (x + y) % 2 == 0) m.Thing(x, y, Tree(m, x, y, pines));
      else if (n > 0.985f) m.Thing(x, y, s.bush);
      else if (n > 0.975f) m.Thing(x, y, s.rock);
      else if (n > 0.95f) m.Deco(x, y, s.tuft);
      else if (n > 0.94f) m.Deco(x, y, s.pebbles);
      else if (n > 0.90f) m.Ground(x, y, m.Pick(g.flowers, x, y));
    }
}

void BorderOfTrees(MapBuilder& m, const GroundArt& g, int depth, bool pines) {
  for (int y = 1; y <= kMapSize; ++y)
    for (int x = 1; x <= kMapSize; ++x) {
      // d is the tile's distance to the nearest edge, from 0. Depth 3, for example, covers rings
      // 0–2. Adding d to the parity staggers the checker pattern from one ring to the next.
      const int d = std::min({x - 1, y - 1, kMapSize - x, kMapSize - y});
      const int32_t ground = m.At(x, y).Layers[1].GrhIndex;
      const bool grass = std::find(g.grass.begin(), g.grass.end(), ground) != g.grass.end();
      if (d < depth && grass && m.Free(x, y) && (x + y + d) % 2 == 0) m.Thing(x, y, Tree(m, x, y, pines));
    }
}

// Creatures stand and map links arrive where nothing blocks.
void ClearMeetingPoints(MapBuilder& m, int16_t map) {
  // Only the scenery and the block flag are removed. Ground, decoration and roof stay.
  auto clear = [&](int x, int y) {
    if (!IsInsideMap(x, y)) return;
    m.At(x, y).Layers[3].GrhIndex = 0;
    m.At(x, y).IsBlocked = 0;
  };
  for (const DemoSpawn& s : kDemoSpawns)
    if (s.map == map) clear(s.x, s.y);
  for (const DemoMapLink& l : kDemoMapLinks) {
    if (l.map == map) clear(l.x, l.y);
    if (l.toMap == map) clear(l.toX, l.toY);
  }
  if (map == kStartMap) clear(kStartX, kStartY);
}

}  // namespace

MapTileGrid BuildTownMap(const DemoArt& art) {
  const GroundArt& g = art.ground;
  const SceneryArt& s = art.scenery;
  MapBuilder m(1001);
  m.GroundRect(1, 1, 100, 100, g.grass);
  // Harbour: beach, shallow water, then deep water to sail on.
  m.GroundRect(1, 77, 100, 82, g.sand);
  // Rows 83–85 are shallow water and rows 86–100 deep. (x+y)%8 cycles eight water graphics along
  // diagonals.
  for (int y = 83; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x) {
      const int32_t first = y <= 85 ? kShallowWaterGrhFirst : kDemoWaterGrhs.First;
      m.Ground(x, y, first + (x + y) % 8);
    }
  // Reeds may grow every third column along the beach row, except between columns 44 and 56,
  // around the pier.
  for (int x = 2; x < 100; x += 3)
    if (m.Noise(x, 82, 3) > 0.6f && (x < 44 || x > 56)) m.Deco(x, 82, s.reeds);
  // The pier and a moored boat.
  for (int y = 80; y <= 93; ++y) m.GroundRect(49, y, 51, y, g.dock);
  m.Thing(54, 90, s.boat);
  m.Thing(46, 80, s.crate);
  m.Thing(47, 80, s.barrel);
  m.Thing(53, 79, s.barrel);
  // Roads: east to the forest, south to the harbour, north to the temple, west to houses.
  Road(m, g, 57, 49, 100, 51);
  Road(m, g, 49, 57, 51, 79);
  Road(m, g, 49, 29, 51, 43);
  Road(m, g, 14, 49, 43, 51);
  Road(m, g, 31, 41, 33, 48);
  Road(m, g, 65, 41, 67, 48);
  // The plaza and its camp fire.
  m.GroundRect(44, 44, 56, 56, g.cobble);
  m.Thing(50, 50, kCampFireGrh);
  m.Thing(47, 48, s.bench);
  m.Thing(53, 52, s.bench);
  m.Thing(46, 54, s.well);
  for (int x : {44, 56})
    for (int y : {44, 56}) m.Thing(x, y, s.lamp);
  for (int x : {45, 55})
    for (int y : {45, 55}) m.Thing(x, y, s.flowerPot);
  // Bank, shop, temple and homes.
  House(m, s, g, 28, 33, 36, 40, 32, 0, s.bankSign);
  House(m, s, g, 62, 33, 70, 40, 66, 0, s.shopSign);
  House(m, s, g, 44, 19, 56, 28, 50, 1, s.templeSign);
  House(m, s, g, 24, 55, 31, 60, 27, 1, 0);
  House(m, s, g, 68, 55, 75, 60, 71, 0, 0);
  House(m, s, g, 16, 63, 23, 68, 19, 0, 0);
  House(m, s, g, 76, 63, 83, 68, 79, 1, 0);
  // The counters run across row 36, inside the bank and the shop, which span rows 33–40.
  for (int x = 30; x <= 34; ++x) m.Thing(x, 36, s.counter);
  for (int x = 64; x <= 68; ++x) m.Thing(x, 36, s.counter);
  m.Thing(34, 34, s.chest);
  m.Thing(64, 34, s.barrel);
  m.Thing(69, 34, s.crate);
  m.Thing(71, 41, s.barrel);
  m.Thing(72, 41, s.crate);
  // Gardens behind fences.
  for (int x = 24; x <= 31; ++x) m.Thing(x, 62, s.fence);
  for (int x = 68; x <= 75; ++x) m.Thing(x, 62, s.fence);
  // Greenery stops at row 76, just above the beach.
  Greenery(m, art, 1, 1, 100, 76, 0.10f, false);
  BorderOfTrees(m, g, 3, false);
  ClearMeetingPoints(m, 1);
  return m.Take();
}

MapTileGrid BuildForestMap(const DemoArt& art) {
  const GroundArt& g = art.ground;
  const SceneryArt& s = art.scenery;
  MapBuilder m(2002);
  m.GroundRect(1, 1, 100, 100, g.grass);
  // A winding path from the town in the west to the cave mouth in the north-east.
  int y = 50;
  for (int x = 1; x <= 78; ++x) {
    // The path moves at most one row per column toward its target. West of column 40 the target
    // wobbles ±4 around row 50. East of it the target climbs linearly to 50 - 38*26/38 = 24 at
    // column 78.
    const int target = x < 40 ? 50 + int(std::sin(float(x) / 7) * 4) : 50 - (x - 40) * 26 / 38;
    y += target > y ? 1 : target < y ? -1 : 0;
    Road(m, g, x, y - 1, x, y + 1);
  }
  // The path's last row is joined by a vertical strip, three columns wide, up to row 24, just
  // below the cave mouth.
  for (int py = 24; py <= y; ++py) Road(m, g, 77, py, 79, py);
  // The cave mouth: rock around a dark opening.
  for (int x = 74; x <= 82; ++x)
    for (int ry = 18; ry <= 22; ++ry) m.Thing(x, ry, s.caveWall);
  // Cave floor under the opening at row 23, flanked by torches, below the rock rows 18–22.
  for (int x = 77; x <= 79; ++x) m.Ground(x, 23, m.Pick(g.caveFloor, x, 23));
  m.Thing(76, 23, s.torch);
  m.Thing(80, 23, s.torch);
  // A pond with reeds, and a clearing with stumps.
  for (int py = 62; py <= 74; ++py)
    for (int px = 20; px <= 36; ++px) {
      // The pond is an ellipse centred on (28, 68) with radii 8.5 and 6.5. The normalised distance
      // below 0.6 is deep water, below 1.0 shallow, and below 1.3 a sandy rim with reeds on every
      // third diagonal.
      const float dx = (float(px) - 28) / 8.5f, dy = (float(py) - 68) / 6.5f;
      const float d = dx * dx + dy * dy;
      if (d < 0.6f) m.Ground(px, py, kDemoWaterGrhs.First + (px + py) % 8);
      else if (d < 1.0f) m.Ground(px, py, kShallowWaterGrhFirst + (px + py) % 8);
      else if (d < 1.3f) {
        m.Ground(px, py, m.Pick(g.sand, px, py));
        if ((px + py) % 3 == 0) m.Deco(px, py, s.reeds);
      }
    }
  m.GroundRect(55, 60, 68, 72, g.flowers);
  for (auto [px, py] : {std::pair{57, 62}, {64, 70}, {66, 61}}) m.Thing(px, py, s.stump);
  for (int i = 0; i < 40; ++i) {
    // Forty tries at hashed spots within 3..96. Only free tiles get mushrooms, so some tries do
    // nothing.
    const int px = 3 + int(m.Noise(i, 1, 40) * 94), py = 3 + int(m.Noise(i, 2, 40) * 94);
    if (m.Free(px, py)) m.Deco(px, py, s.mushrooms);
  }
  Greenery(m, art, 1, 1, 100, 100, 0.32f, true);
  BorderOfTrees(m, g, 4, true);
  ClearMeetingPoints(m, 2);
  return m.Take();
}

MapTileGrid BuildCaveMap(const DemoArt& art) {
  const GroundArt& g = art.ground;
  const SceneryArt& s = art.scenery;
  MapBuilder m(3003);
  // Starts solid: every tile gets floor graphics under a blocking wall. Rooms and tunnels are then
  // carved out.
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x) {
      m.Ground(x, y, m.Pick(g.caveFloor, x, y));
      m.Thing(x, y, s.caveWall);
    }
  auto dig = [&](int cx, int cy, int rx, int ry) {
    for (int y = cy - ry; y <= cy + ry; ++y)
      for (int x = cx - rx; x <= cx + rx; ++x) {
        const float dx = float(x - cx) / float(rx), dy = float(y - cy) / float(ry);
        // Noise of ±0.15 roughens the ellipse's edge. The 3..98 limit always leaves a rim of wall
        // at least two tiles thick.
        if (dx * dx + dy * dy + (m.Noise(x, y, 50) - 0.5f) * 0.3f > 1 || x < 3 || y < 3 || x > 98 || y > 98) continue;
        m.At(x, y).Layers[3].GrhIndex = 0;
        m.At(x, y).IsBlocked = 0;
      }
  };
  auto tunnel = [&](int x0, int y0, int x1, int y1) {
    int x = x0, y = y0;
    // Each step moves one tile along x or y toward the end, chosen by noise, and digs a 3×3 block.
    // The end tile itself is not dug by the loop, but every tunnel ends at a room centre, which
    // the rooms already carve.
    while (x != x1 || y != y1) {
      dig(x, y, 1, 1);
      if (x != x1 && (y == y1 || m.Noise(x, y, 60) < 0.5f)) x += x1 > x ? 1 : -1;
      else y += y1 > y ? 1 : -1;
    }
  };
  const std::pair<int, int> rooms[] = {{50, 88}, {50, 62}, {30, 40}, {70, 30}, {65, 52}, {45, 75}, {25, 70}};
  // Each room is an ellipse with radii 8 and 6. The tunnels that follow link all seven rooms into
  // one network.
  for (const auto& [x, y] : rooms) dig(x, y, 8, 6);
  tunnel(50, 88, 45, 75);
  tunnel(45, 75, 50, 62);
  tunnel(50, 62, 30, 40);
  tunnel(50, 62, 65, 52);
  tunnel(65, 52, 70, 30);
  tunnel(45, 75, 25, 70);
  for (int y = 90; y <= 91; ++y) dig(50, y, 1, 0);
  for (const auto& [x, y] : rooms) {
    // Torches are placed without checking, so they may land on wall. Bones and stalagmites go only
    // on free tiles.
    m.Thing(x - 6, y - 4, s.torch);
    m.Thing(x + 6, y - 4, s.torch);
    if (m.Free(x + 3, y + 2)) m.Deco(x + 3, y + 2, s.bones);
    if (m.Free(x - 4, y + 3)) m.Thing(x - 4, y + 3, s.stalagmite);
  }
  m.Thing(72, 27, s.chest);
  for (int i = 0; i < 60; ++i) {
    const int px = 3 + int(m.Noise(i, 1, 70) * 94), py = 3 + int(m.Noise(i, 2, 70) * 94);
    // i%3 nonzero gives pebbles on two of every three tries, and bones on the rest.
    if (m.Free(px, py)) m.Deco(px, py, i % 3 ? s.pebbles : s.bones);
  }
  ClearMeetingPoints(m, 3);
  return m.Take();
}

void WriteMaps(const DemoArt& art, const OutputFolder& out) {
  // The array order must follow kDemoMaps, because maps[i] is written under kDemoMaps[i].number.
  const MapTileGrid maps[] = {BuildTownMap(art), BuildForestMap(art), BuildCaveMap(art)};
  for (size_t i = 0; i < std::size(maps); ++i)
    out.Write("RECURSOS/MAPAS/Mapa" + std::to_string(kDemoMaps[i].number) + ".map", WriteMapBytes(maps[i]));
}

}  // namespace kal::data
