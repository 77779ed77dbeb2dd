/*
 * Tests for the character table and the movement, naming and footstep rules built on it.
 * Characters live in slots created in blocks on first access through CharacterAt. Each character
 * stands on a map tile whose CharIndex points back to it, and HighestCharIndex tracks the top slot
 * in use. SetUp rebuilds the tile grid, area, engine scroll settings and graphic tables, so every
 * test starts from the same world: walk limits 9 to 92 by 7 to 94, 32-pixel tiles and 8 pixels of
 * scroll speed. In that world only entry 2 of the weapon, shield and helmet tables holds a
 * graphic.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/session_state.h"
#include "engine/characters.h"
#include "engine/dialogs.h"
#include "engine/grh_tables_loader.h"
#include "engine/map.h"
#include "engine/movement.h"
#include "engine/tile_engine.h"

namespace kal {
namespace {

class Characters : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCharacters();
    ResetSessionState();
    MapTiles().Clear();
    Area() = {1, kMapSize, 1, kMapSize};
    Engine().TileSizeX = Engine().TileSizeY = 32;
    Engine().ScrollSpeedX = Engine().ScrollSpeedY = 8;
    // With these limits CanWalkTo refuses x 93, and ScrollView stops at x 92.
    Engine().MinWalkX = 9, Engine().MaxWalkX = 92, Engine().MinWalkY = 7, Engine().MaxWalkY = 94;
    Engine().ViewScrolling = false;
    LoadableGrhData().Reset(0, 10);
    LoadableBodyTable().Reset(0, 100);
    LoadableHeadTable().Reset(0, 600);
    LoadableHelmetTable().Reset(0, 5);
    LoadableWeaponTable().Reset(1, 5);
    LoadableShieldTable().Reset(1, 5);
    LoadableWeaponTable().Find(2)->Walk[1].GrhIndex = 22;
    LoadableShieldTable().Find(2)->Walk[1].GrhIndex = 32;
    LoadableHelmetTable().Find(2)->Head[1].GrhIndex = 42;
  }
  // The player stands at (50, 50) as character 1.
  void PlacePlayer(int x = 50, int y = 50) {
    OwnCharIndex() = 1;
    // The arguments run index, body, head, heading, x, y, then three more part numbers.
    CreateCharacter(1, 1, 1, 3, x, y, 0, 0, 0);
    Session().UserPosition = {x, y};
  }
};

// A crowd of 51 (the server's lowest indices) holds a block of slots, not the 10 000-slot
// table, and a slot keeps its place while far ones are made.
TEST_F(Characters, SlotsAreMadeOnFirstUseAndKeepTheirPlace) {
  // No slot exists before the first access. CharacterAt(1) makes one block, the unit the cases
  // below count in.
  EXPECT_EQ(CharacterTableBytes(), 0u);
  CharacterAt(1);
  const size_t oneBlock = CharacterTableBytes();
  ASSERT_GT(oneBlock, 0u);
  std::vector<int> crowd;
  for (int i = 1; i <= 51; ++i) crowd.push_back(i);
  struct Case {
    std::vector<int> reached;
    size_t blocks;
  };
  // Indices 1 to 51 fit in one block, and touching 1 and kMaxCharacters makes two blocks, not the
  // whole table.
  const Case cases[] = {{{}, 0}, {{1}, 1}, {crowd, 1}, {{1, kMaxCharacters}, 2}};
  for (const Case& c : cases) {
    ResetCharacters();
    for (int index : c.reached) CharacterAt(index).InUse = 1;
    EXPECT_EQ(CharacterTableBytes(), c.blocks * oneBlock) << c.reached.size();
  }
  // A block must be smaller than a fiftieth of the full table.
  EXPECT_LT(oneBlock, (kMaxCharacters + 1) * sizeof(Character) / 50);

  ResetCharacters();
  Character& first = CharacterAt(1);
  first.DisplayName = "uno";
  // Creating far slots every 97 indices must not move slot 1, so the reference taken earlier stays
  // valid and keeps its name.
  for (int i = 2; i <= kMaxCharacters; i += 97) CharacterAt(i).InUse = 1;
  EXPECT_EQ(&first, &CharacterAt(1));
  EXPECT_EQ(CharacterAt(1).DisplayName, "uno");
  // Reset frees every block, and a fresh slot 1 has an empty name.
  ResetCharacters();
  EXPECT_EQ(CharacterTableBytes(), 0u);
  EXPECT_EQ(CharacterAt(1).DisplayName, "");
}

TEST_F(Characters, CreateUsesNothingEntriesAndSkipsUnknownParts) {
  // Part numbers 0 select each table's entry 2. Head 700 lies beyond the 600 heads loaded, so the
  // head graphic left from before stays, though HeadNumber is still stored.
  CharacterAt(4).HeadAnim.Head[1].GrhIndex = 77;  // left over from an earlier character
  CreateCharacter(4, 1, 700, 2, 10, 11, 0, 0, 0);
  const Character& c = CharacterAt(4);
  EXPECT_EQ(c.WeaponAnim.Walk[1].GrhIndex, 22);
  EXPECT_EQ(c.ShieldAnim.Walk[1].GrhIndex, 32);
  EXPECT_EQ(c.HelmetAnim.Head[1].GrhIndex, 42);
  EXPECT_EQ(c.HeadAnim.Head[1].GrhIndex, 77);
  EXPECT_EQ(c.HeadNumber, 700);
  EXPECT_EQ(MapTiles()(10, 11).CharIndex, 4);
  EXPECT_EQ(HighestCharIndex(), 4);
  // Indices 0 and 10001 are outside the table and are ignored.
  CreateCharacter(0, 1, 1, 1, 1, 1, 0, 0, 0);
  CreateCharacter(10001, 1, 1, 1, 1, 1, 0, 0, 0);
  EXPECT_EQ(HighestCharIndex(), 4);
}

TEST_F(Characters, RemovingTheHighestLowersItToTheNextInUse) {
  CreateCharacter(2, 1, 1, 1, 5, 5, 0, 0, 0);
  CreateCharacter(9, 1, 1, 1, 6, 5, 0, 0, 0);
  CreateCharacter(12, 1, 1, 1, 7, 5, 0, 0, 0);
  // Removing a slot below the highest leaves HighestCharIndex at 12. Removing 12 scans down to 2,
  // the next slot in use, and removing the last gives 0.
  RemoveCharacter(9);
  EXPECT_EQ(HighestCharIndex(), 12);
  RemoveCharacter(12);
  EXPECT_EQ(HighestCharIndex(), 2);
  EXPECT_EQ(MapTiles()(7, 5).CharIndex, 0);
  RemoveCharacter(2);
  EXPECT_EQ(HighestCharIndex(), 0);
  // Removal also clears the slot's fields, such as the name.
  EXPECT_EQ(CharacterAt(2).DisplayName, "");
}

TEST_F(Characters, StepByHeadingStaysOnTheMap) {
  CreateCharacter(3, 1, 1, 3, 1, 100, 0, 0, 0);
  // None of these headings moves the character at (1, 100) or changes its Facing.
  for (int heading : {4, 3, 0, 5}) {
    MoveCharacterByHeading(3, heading);
    EXPECT_EQ(CharacterAt(3).Facing, 3) << heading;
    EXPECT_EQ(CharacterAt(3).IsWalking, 0) << heading;
  }
  // Heading 1 moves it to y 99 at once. StepOffsetY 32 with StepDirY -1 draws it a full tile back,
  // to slide over the coming frames, and the tile's CharIndex moves with it.
  MoveCharacterByHeading(3, 1);
  const Character& c = CharacterAt(3);
  EXPECT_EQ(c.TileY, 99);
  EXPECT_EQ(c.StepOffsetY, 32);
  EXPECT_EQ(c.StepDirY, -1);
  EXPECT_EQ(MapTiles()(1, 100).CharIndex, 0);
  EXPECT_EQ(MapTiles()(1, 99).CharIndex, 3);
}

TEST_F(Characters, MoveToPositionAnimatesOneLongStep) {
  PlacePlayer();
  CreateCharacter(5, 1, 1, 3, 50, 52, 0, 0, 0);
  CharacterAt(5).FxNumber = 16;
  // Three tiles east in one call give Facing 2 and offset -96 (3 × 32), and the effect is cleared.
  MoveCharacterToPos(5, 53, 52);
  const Character& c = CharacterAt(5);
  EXPECT_EQ(c.Facing, 2);
  EXPECT_EQ(c.StepOffsetX, -96);
  EXPECT_EQ(c.StepDirX, 1);
  EXPECT_EQ(c.FxNumber, 0);
  // Moving to the current tile only sets Facing to 0.
  MoveCharacterToPos(5, 53, 52);
  EXPECT_EQ(c.Facing, 0);
  Area() = {40, 60, 40, 60};
  // A target outside the area removes the character and leaves no tile marked.
  MoveCharacterToPos(5, 61, 52);
  EXPECT_EQ(CharacterAt(5).InUse, 0);
  EXPECT_EQ(MapTiles()(61, 52).CharIndex, 0);
}

TEST_F(Characters, FarMoveDropsTheSpeech) {
  PlacePlayer();
  CreateCharacter(6, 1, 1, 3, 51, 50, 0, 0, 0);
  OverheadDialogs().CreateDialog("hola", 6, 0);
  // At 8 tiles from the player the dialog is kept; at 9 it is dropped.
  MoveCharacterToPos(6, 58, 50);
  EXPECT_NE(OverheadDialogs().Find(6), nullptr);
  MoveCharacterToPos(6, 59, 50);
  EXPECT_EQ(OverheadDialogs().Find(6), nullptr);
}

// Frames until a one-tile step ends (the frame in which it stands still not counted).
int FramesOfStep(float frameTicks) {
  // An eastward step starting a full 32-pixel tile away, advanced until AdvanceCharacterStep stops
  // reporting a walk. The 1000 cap ends a step that never finishes.
  Character c;
  c.IsWalking = 1;
  c.Facing = 2;
  c.StepDirX = 1;
  c.StepOffsetX = -32;
  int frames = 0;
  while (AdvanceCharacterStep(c, frameTicks) && frames < 1000) ++frames;
  EXPECT_EQ(c.IsWalking, 0);
  return frames;
}

TEST_F(Characters, StepArithmeticMountedAndNot) {
  EXPECT_EQ(FramesOfStep(0.36f), 12);  // 2.88 pixels a frame
  // At 8 pixels per tick unit, 1.0 needs 32 / 8 = 4 frames.
  EXPECT_EQ(FramesOfStep(1.0f), 4);
  Session().UserMounted = true;
  // When mounted, speed scales the step by speed / 10: 20 gives 16 pixels and 2 frames, and 5
  // gives 4 pixels and 8 frames.
  Session().MountSpeed = 20;
  EXPECT_EQ(FramesOfStep(1.0f), 2);
  Session().MountSpeed = 5;
  EXPECT_EQ(FramesOfStep(1.0f), 8);
  Session().MountSpeed = 0;  // counts as 10, so the step still ends
  EXPECT_EQ(FramesOfStep(1.0f), 4);
}

TEST_F(Characters, StandingCharacterFacesEastOnItsFirstFrame) {
  Character c;
  // Facing 0 is turned to 2 and the walk animation is stopped and rewound to frame 1, but an
  // attacking weapon keeps animating.
  c.Facing = 0;
  c.BodyAnim.Walk[2].Started = 1;
  c.BodyAnim.Walk[2].FrameCounter = 3;
  c.Attacking = true;
  c.WeaponAnim.Walk[2].Started = 1;
  EXPECT_FALSE(AdvanceCharacterStep(c, 1.0f));
  EXPECT_EQ(c.Facing, 2);
  EXPECT_EQ(c.BodyAnim.Walk[2].Started, 0);
  EXPECT_EQ(c.BodyAnim.Walk[2].FrameCounter, 1);
  EXPECT_EQ(c.WeaponAnim.Walk[2].Started, 1);  // the swing plays out
}

TEST_F(Characters, ScrollViewStopsAtTheWalkLimits) {
  Session().UserPosition = {92, 50};
  // x 92 is MaxWalkX, so heading 2 is refused and no scroll starts.
  ScrollView(2);
  EXPECT_EQ(Session().UserPosition.X, 92);
  EXPECT_FALSE(Engine().ViewScrolling);
  MapTiles()(91, 50).TriggerCode = 4;
  // Heading 4 steps west to 91 and starts a scroll of -1 tile, and roof trigger 4 there sets
  // UnderRoof.
  ScrollView(4);
  EXPECT_EQ(Session().UserPosition.X, 91);
  EXPECT_EQ(Engine().ScrollStep.X, -1);
  EXPECT_TRUE(Engine().ViewScrolling);
  EXPECT_TRUE(Session().UnderRoof);
  // Heading 9 is not a direction and is ignored.
  ScrollView(9);
  EXPECT_EQ(Session().UserPosition.X, 91);
}

TEST_F(Characters, CanWalkTo) {
  struct Case {
    const char* what;
    int x, y;
    int16_t occupantHead, occupantBody;  // 0: nobody there
    bool targetWater, ownWater, sailing, blockedTarget, blockedOwn, invisibleGm;
    bool result;
  };
  const Case cases[] = {
      {"free land", 51, 50, 0, 0, false, false, false, false, false, false, true},
      {"outside walk area", 93, 50, 0, 0, false, false, false, false, false, false, false},
      {"blocked", 51, 50, 0, 0, false, false, false, true, false, false, false},
      {"water on foot", 51, 50, 0, 0, true, false, false, false, false, false, false},
      {"water sailing", 51, 50, 0, 0, true, true, true, false, false, false, true},
      {"land sailing", 51, 50, 0, 0, false, true, true, false, false, false, false},
      {"living character", 51, 50, 1, 1, false, false, false, false, false, false, false},
      {"ghost head", 51, 50, 500, 1, false, false, false, false, false, false, true},
      {"ghost body", 51, 50, 1, 87, false, false, false, false, false, false, true},
      {"ghost while sailing", 51, 50, 500, 1, false, false, true, false, false, false, false},
      {"ghost from water to land", 51, 50, 500, 1, false, true, false, false, false, false, false},
      {"ghost, own tile blocked", 51, 50, 500, 1, false, false, false, false, true, false, false},
      {"ghost, invisible game master", 51, 50, 500, 1, false, false, false, false, false, true, false},
  };
  LoadableGrhData().Reset(0, 1600);
  for (const Case& c : cases) {
    // SetUp runs again for each case to give a clean world. The graphic table is then widened to
    // 1600, so water index 1505 is valid.
    SetUp();
    LoadableGrhData().Reset(0, 1600);
    PlacePlayer();
    Session().UserSailing = c.sailing;
    // Water tiles are those whose ground graphic is one of the water bitmaps.
    auto makeWater = [](int x, int y) {
      MapTiles()(x, y).Layers[1].GrhIndex = 1505;
    };
    if (c.targetWater) makeWater(c.x, c.y);
    if (c.ownWater) makeWater(50, 50);
    MapTiles()(c.x, c.y).IsBlocked = c.blockedTarget;
    MapTiles()(50, 50).IsBlocked = c.blockedOwn;
    // A head of 500 or a body of 87 makes the occupant a ghost. A ghost does not block unless the
    // player sails, stands on water or a blocked tile, or is an invisible rank-2 character.
    if (c.occupantHead) CreateCharacter(2, c.occupantBody, c.occupantHead, 3, c.x, c.y, 0, 0, 0);
    if (c.invisibleGm) {
      CharacterAt(1).Rank = 2;
      CharacterAt(1).IsInvisible = true;
    }
    // The target's water state must match the case before CanWalkTo is judged.
    ASSERT_EQ(IsWaterTile(c.x, c.y), c.targetWater) << c.what;
    EXPECT_EQ(CanWalkTo(c.x, c.y), c.result) << c.what;
  }
}

TEST_F(Characters, FootstepsFollowSurfaceAndRank) {
  const std::pair<int32_t, int> surfaces[] = {{550, 1}, {6004, 1}, {6020, 1}, {1533, 2}, {7508, 2},
                                              {10141, 3}, {6021, 4}, {6005, 5}, {0, 5}};
  // Ground file numbers map to surface kinds 1 to 5, with 5 for any other number, 0 included.
  for (auto [fileNum, surface] : surfaces) EXPECT_EQ(FootstepSurface(fileNum), surface) << fileNum;
  PlacePlayer();
  CreateCharacter(2, 1, 1, 3, 51, 50, 0, 0, 0);
  PlayFootstep(2);
  EXPECT_TRUE(CharacterAt(2).FootToggle);
  CharacterAt(2).Rank = 5;
  // At rank 5 the toggle is left as it was.
  PlayFootstep(2);
  EXPECT_TRUE(CharacterAt(2).FootToggle);
  Session().UserDead = true;
  // A dead player walking plays no footstep, so the toggle stays false.
  MoveCharacterByHeading(1, 3);
  EXPECT_FALSE(CharacterAt(1).FootToggle);
}

TEST_F(Characters, NameLines) {
  // Text from the first '<' or '[' goes to the second line, and the name before it, trimmed, to
  // the first. With no space before the bracket, as in A<B>, the first line is empty.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Pedro <Guardianes>", "Pedro", "<Guardianes>"},
      {"Pedro", "Pedro", ""},
      {"GM [Consejero]", "GM", "[Consejero]"},
      {"<Sin nombre>", "", "<Sin nombre>"},
      {"[", "", "["},
      {"A<B>", "", "<B>"},
  };
  for (auto [name, first, second] : cases) {
    const NameLines lines = SplitDisplayName(name);
    EXPECT_EQ(lines.First, first) << name;
    EXPECT_EQ(lines.Second, second) << name;
  }
  // Leading spaces and the clan part are both dropped.
  EXPECT_EQ(NameWithoutClan("  Ana <Clan>"), "Ana");
  EXPECT_EQ(NameWithoutClan("Ana"), "Ana");
}

TEST_F(Characters, GameMasterAndViewRange) {
  PlacePlayer();
  CreateCharacter(2, 1, 1, 3, 57, 44, 0, 0, 0);
  CreateCharacter(3, 1, 1, 3, 59, 50, 0, 0, 0);
  // Character 2, 7 and 6 tiles away, is in range; character 3, 9 tiles away in x, is not.
  EXPECT_TRUE(IsInViewRange(2));
  EXPECT_FALSE(IsInViewRange(3));
  EXPECT_FALSE(IsUserGameMaster());
  // Only rank 5 counts as game master; 6 does not.
  CharacterAt(1).Rank = 5;
  EXPECT_TRUE(IsUserGameMaster());
  CharacterAt(1).Rank = 6;
  EXPECT_FALSE(IsUserGameMaster());
}

}  // namespace
}  // namespace kal
