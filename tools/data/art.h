#pragma once
// The demo art: every drawing routine adds its bitmaps and graphics to the registry and
// records the graphic numbers the maps and index files need.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "tools/data/art_registry.h"

namespace kal::data {

using HeadingGrhs = std::array<int32_t, 5>;  // [1..4] by heading, [0] unused

struct GroundArt {
  std::vector<int32_t> grass, flowers, dirt, sand, cobble, planks, caveFloor, dock;
};

struct SceneryArt {
  // Gabled roofs: [colour][row kind][column 0 left, 1 middle, 2 right]; row kinds are
  // 0 top edge, 1 back slope, 2 ridge, 3 front slope, 4 eave.
  std::array<std::array<std::array<int32_t, 3>, 5>, 2> roof{};
  int32_t wall = 0, wallWindow = 0, door = 0, wallSide = 0;
  int32_t bankSign = 0, shopSign = 0, templeSign = 0;
  int32_t fence = 0, barrel = 0, crate = 0, well = 0, bench = 0, lamp = 0, flowerPot = 0;
  int32_t bush = 0, rock = 0, stump = 0, mushrooms = 0, tuft = 0, pebbles = 0, reeds = 0;
  int32_t caveWall = 0, torch = 0, bones = 0, stalagmite = 0, boat = 0, shoreFoam = 0;
  int32_t counter = 0, chest = 0;
};

struct CharacterArt {
  std::map<int, HeadingGrhs> bodies;   // body number -> walk animation per heading
  std::map<int, std::array<int, 2>> bodyHeadOffset;
  std::map<int, HeadingGrhs> heads;    // head number -> graphic per heading
  std::map<int, HeadingGrhs> helmets;
  std::map<int, HeadingGrhs> weapons;
  std::map<int, HeadingGrhs> shields;
  std::map<int, int32_t> fx;           // effect number -> animation
};

struct DemoArt {
  ArtRegistry registry;
  GroundArt ground;
  SceneryArt scenery;
  CharacterArt characters;
};

void DrawGround(DemoArt& art);
void DrawScenery(DemoArt& art);
void DrawItems(DemoArt& art);
void DrawCharacters(DemoArt& art);
void DrawEffects(DemoArt& art);

// Everything, in the order that keeps animation frames before their animations.
DemoArt DrawDemoArt();

}  // namespace kal::data
