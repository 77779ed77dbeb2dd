/*
 * Tests for the map file format: a header of kMapHeaderBytes bytes, then one record per tile, read
 * along x first, so the second record lands on (2, 1). Each record starts with a flag byte. Bit 0
 * sets the blocked flag, bits 1 to 3 each add a two-byte index for layers 2 to 4, and bit 4 adds a
 * two-byte trigger. Layer 1's index is always present. The fixture resets graphics, tiles,
 * characters and the area before each test, so every load starts from an empty world.
 */
#include <gtest/gtest.h>

#include "engine/characters.h"
#include "engine/map.h"
#include "engine_test_support.h"

namespace kal {
namespace {

class MapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Graphics 1 to 4 are stills and 10 is an animation of frames 1 and 2, so every layer index
    // used in the records below resolves, and only 10 animates.
    test::ResetGrhData(20);
    for (int i = 1; i <= 4; ++i) test::DefineStill(i, 1, 32, 32);
    test::DefineAnimation(10, {1, 2}, 200);
    MapTiles().Clear();
    ResetCharacters();
    Area() = {};
  }
};

// Builds a whole file: a filler header, the given first record, then kMapSize² − 1 minimal records
// (flag 0, layer 1 = 1, little-endian). If the first record's length is misread, tile (2, 1) no
// longer reads ground 1.
std::vector<uint8_t> EmptyMapWithFirstTile(std::vector<uint8_t> firstTile) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kMapHeaderBytes + firstTile.size() + 3 * kMapSize * kMapSize);
  bytes.assign(kMapHeaderBytes, 0xEE);  // header contents are ignored
  for (uint8_t b : firstTile) bytes.push_back(b);
  for (int i = 1; i < kMapSize * kMapSize; ++i)
    for (uint8_t b : {0, 1, 0}) bytes.push_back(b);
  return bytes;
}

TEST_F(MapFile, FlagsSelectWhichFieldsFollow) {
  struct Case {
    std::vector<uint8_t> tile;
    uint8_t blocked;
    int32_t layers[5];
    int16_t trigger;
  };
  // Example: flags 31 set bits 0 to 4, so after layer 1 come layers 2, 3 and 4 and the trigger, 11
  // bytes in all. Flags 8 set only bit 3, so the single extra index goes to layer 4.
  const Case cases[] = {
      {{0, 3, 0}, 0, {0, 3, 0, 0, 0}, 0},
      {{1, 3, 0}, 1, {0, 3, 0, 0, 0}, 0},
      {{31, 1, 0, 2, 0, 10, 0, 4, 0, 7, 0}, 1, {0, 1, 2, 10, 4}, 7},
      {{0xE0 | 8, 1, 0, 4, 0}, 0, {0, 1, 0, 0, 4}, 0},  // bits 5..7 ignored
  };
  for (const Case& c : cases) {
    const auto bytes = EmptyMapWithFirstTile(c.tile);
    ASSERT_TRUE(LoadMapFromBytes(bytes));
    const MapTile& t = MapTiles()(1, 1);
    EXPECT_EQ(t.IsBlocked, c.blocked);
    for (int layer = 1; layer <= 4; ++layer) EXPECT_EQ(t.Layers[size_t(layer)].GrhIndex, c.layers[layer]);
    EXPECT_EQ(t.TriggerCode, c.trigger);
    EXPECT_EQ(MapTiles()(2, 1).Layers[1].GrhIndex, 1);  // the next record starts right after
  }
  // Animated layers start at load, endlessly.
  ASSERT_TRUE(LoadMapFromBytes(EmptyMapWithFirstTile({4, 1, 0, 10, 0})));
  // Only layer 3 holds graphic 10, the one animation from SetUp, so it is the layer checked.
  EXPECT_EQ(MapTiles()(1, 1).Layers[3].Started, 1);
  EXPECT_EQ(MapTiles()(1, 1).Layers[3].Loops, -1);
}

TEST_F(MapFile, WriterRoundTripsEveryField) {
  MapTileGrid grid;
  grid(1, 1).Layers[1].GrhIndex = 3;
  grid(100, 100).Layers[4].GrhIndex = 4;
  grid(50, 7).IsBlocked = 1;
  grid(50, 7).TriggerCode = 2;
  // A negative index must survive the two-byte encoding.
  grid(3, 9).Layers[2].GrhIndex = -5;
  const auto bytes = WriteMapBytes(grid);
  ASSERT_TRUE(LoadMapFromBytes(bytes));
  EXPECT_EQ(MapTiles()(1, 1).Layers[1].GrhIndex, 3);
  EXPECT_EQ(MapTiles()(100, 100).Layers[4].GrhIndex, 4);
  EXPECT_EQ(MapTiles()(50, 7).IsBlocked, 1);
  EXPECT_EQ(MapTiles()(50, 7).TriggerCode, 2);
  EXPECT_EQ(MapTiles()(3, 9).Layers[2].GrhIndex, -5);
  // Writing the loaded grid again must give identical bytes, so no field is lost or moved.
  EXPECT_EQ(WriteMapBytes(MapTiles()), bytes);
}

TEST_F(MapFile, ShortOrMissingFilesLeaveTheRestEmpty) {
  MapTiles()(100, 100).Layers[1].GrhIndex = 9;
  MapTiles()(100, 100).IsBlocked = 1;
  auto bytes = EmptyMapWithFirstTile({1, 2, 0});
  // With half the file the load fails. Records read before the cut stay, and every tile after it
  // is left empty, including (100, 100), which was set beforehand.
  bytes.resize(bytes.size() / 2);
  EXPECT_FALSE(LoadMapFromBytes(bytes));
  EXPECT_EQ(MapTiles()(1, 1).Layers[1].GrhIndex, 2);
  EXPECT_EQ(MapTiles()(100, 100).Layers[1].GrhIndex, 0);
  EXPECT_EQ(MapTiles()(100, 100).IsBlocked, 0);
  // An empty buffer also fails, and it clears even the first tile.
  EXPECT_FALSE(LoadMapFromBytes({}));
  EXPECT_EQ(MapTiles()(1, 1).Layers[1].GrhIndex, 0);
}

TEST_F(MapFile, LoadingRemovesEveryCharacterAndObject) {
  OwnCharIndex() = 1;
  CreateCharacter(1, 0, 0, 3, 10, 10, 0, 0, 0);
  CreateCharacter(7, 0, 0, 3, 20, 20, 0, 0, 0);
  SetGroundObject(30, 30, 3);
  // Loading a map clears characters and ground objects, including the player's own character 1.
  ASSERT_TRUE(LoadMapFromBytes(EmptyMapWithFirstTile({0, 1, 0})));
  EXPECT_EQ(CharacterAt(1).InUse, 0);
  EXPECT_EQ(CharacterAt(7).InUse, 0);
  EXPECT_EQ(MapTiles()(10, 10).CharIndex, 0);
  EXPECT_EQ(MapTiles()(30, 30).GroundObject.GrhIndex, 0);
}

TEST_F(MapFile, ChangeAreaKeepsTheAlignedSquareAndThePlayer) {
  OwnCharIndex() = 1;
  CreateCharacter(1, 0, 0, 3, 80, 80, 0, 0, 0);
  CreateCharacter(2, 0, 0, 3, 17, 17, 0, 0, 0);
  CreateCharacter(3, 0, 0, 3, 18, 5, 0, 0, 0);
  SetGroundObject(17, 1, 3);
  SetGroundObject(5, 18, 3);
  // At (5, 5) the area spans -9 to 17 on both axes, 27 tiles. The player at (80, 80) is kept
  // though outside. Character 2 at (17, 17) on the edge stays, and character 3 at x 18 goes, as
  // does the object at y 18.
  ChangeArea(5, 5);
  EXPECT_EQ(Area().AreaMinX, -9);
  EXPECT_EQ(Area().AreaMaxX, 17);
  EXPECT_EQ(Area().AreaMinY, -9);
  EXPECT_EQ(Area().AreaMaxY, 17);
  EXPECT_EQ(CharacterAt(1).InUse, 1);
  EXPECT_EQ(MapTiles()(80, 80).CharIndex, 1);
  EXPECT_EQ(CharacterAt(2).InUse, 1);
  EXPECT_EQ(CharacterAt(3).InUse, 0);
  EXPECT_EQ(MapTiles()(17, 1).GroundObject.GrhIndex, 3);
  EXPECT_EQ(MapTiles()(5, 18).GroundObject.GrhIndex, 0);
  // Centre 50 gives 36 to 62, the same 27-tile span.
  ChangeArea(50, 50);
  EXPECT_EQ(Area().AreaMinX, 36);
  EXPECT_EQ(Area().AreaMaxX, 62);
}

TEST_F(MapFile, TileQueries) {
  struct Case {
    int32_t ground, decoration;
    bool water;
  };
  // Grounds 1505 through 1520, 5665 and 13562 count as water, while their neighbours 1504, 1521
  // and 13563 do not. A nonzero decoration on layer 2 cancels water.
  const Case cases[] = {{1505, 0, true},  {1520, 0, true},  {1521, 0, false}, {5665, 0, true},
                        {13562, 0, true}, {13563, 0, false}, {1504, 0, false}, {1510, 7, false}};
  for (const Case& c : cases) {
    MapTiles()(4, 4).Layers[1].GrhIndex = c.ground;
    MapTiles()(4, 4).Layers[2].GrhIndex = c.decoration;
    EXPECT_EQ(IsWaterTile(4, 4), c.water) << c.ground << "/" << c.decoration;
  }
  // Column 0 is off the map, which runs from 1 to 100 on each axis.
  EXPECT_FALSE(IsWaterTile(0, 4));
  EXPECT_FALSE(IsInsideMap(0, 1));
  EXPECT_FALSE(IsInsideMap(1, 101));
  EXPECT_TRUE(IsInsideMap(100, 100));
  for (int16_t trigger : {0, 1, 2, 3, 4, 5}) {
    MapTiles()(6, 6).TriggerCode = trigger;
    // Only triggers 1, 2 and 4 mean a roof.
    EXPECT_EQ(IsUnderRoofAt(6, 6), trigger == 1 || trigger == 2 || trigger == 4);
  }
  // Writes outside the map never land on it.
  MapTiles()(0, 0).CharIndex = 5;
  // Reading (0, 0) right after writing to it gives 0.
  EXPECT_EQ(MapTiles()(0, 0).CharIndex, 0);
  // A blocked flag at x 101 is ignored, while (2, 2) is set.
  SetTileBlocked(101, 1, true);
  SetTileBlocked(2, 2, true);
  EXPECT_EQ(MapTiles()(2, 2).IsBlocked, 1);
}

}  // namespace
}  // namespace kal
