#include <gtest/gtest.h>

#include <algorithm>

#include "core/process_state.h"
#include "core/session_state.h"
#include "engine/draw_primitives.h"
#include "engine/map.h"
#include "engine/movement.h"
#include "engine/surface_cache.h"
#include "engine/tile_engine.h"
#include "engine_test_support.h"
#include "support/fake_clock.h"

namespace kal {
namespace {

// Bitmap number = the surface's identity in the recorded copies.
std::optional<Bitmap32> SmallBitmap(int32_t) {
  return Bitmap32{256, 256, std::vector<uint32_t>(256 * 256, 0x808080)};
}

constexpr int32_t kGround = 1, kWide = 2, kTree = 735, kRoof = 3, kAnim = 10;

class DrawWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetGrhData(8000);
    test::DefineStill(kGround, 100, 32, 32);
    test::DefineStill(kWide, 200, 64, 96);
    test::DefineStill(kTree, 300, 64, 128);
    test::DefineStill(kRoof, 400, 32, 32);
    test::DefineStill(4, 500, 32, 32);
    test::DefineStill(5, 500, 32, 32, 32, 0);
    test::DefineAnimation(kAnim, {4, 5}, 100);
    MapTiles().Clear();
    ResetSessionState();
    Process().RoofAlpha = 255;
    ASSERT_TRUE(StartEngine(device, std::make_unique<clsSurfaceManDyn>(SmallBitmap)));
    Engine().Surfaces->Initialize(&device, false, "", 255);
    Engine().FrameElapsedMs = 0;
  }
  void TearDown() override {
    StopEngine();
    Engine().AlphaBlending = false;
    Engine().NightEffect = false;
    Engine().WorkMacroRunning = false;
    DrawHooks() = {};
  }

  std::vector<test::RecordingDevice::CopyCall> CopiesOf(int32_t grh) {
    const TextureId surface = Engine().Surfaces->Surface(GrhData().Find(grh)->FileNum);
    std::vector<test::RecordingDevice::CopyCall> found;
    for (const auto& c : device.copies)
      if (c.source == surface) found.push_back(c);
    return found;
  }

  test::FakeClock clock;
  test::RecordingDevice device;
};

TEST_F(DrawWorldTest, GeometryOfTheDefaultView) {
  const TileEngine& e = Engine();
  EXPECT_EQ(e.BackBufferRect, (PixelRect{0, 0, 1120, 992}));
  EXPECT_EQ(e.ViewSourceRect, (PixelRect{256, 256, 544, 416}));
  EXPECT_EQ(e.MinWalkX, 9);
  EXPECT_EQ(e.MaxWalkY, 94);
  EXPECT_EQ(Session().UserPosition.X, 9);
  EXPECT_EQ(Session().UserPosition.Y, 7);
}

TEST_F(DrawWorldTest, TopLeftLimitDrawsRowOneAtTheViewsTop) {
  MapTiles()(1, 1).Layers[1].GrhIndex = kGround;
  MapTiles()(9, 7).Layers[1].GrhIndex = kGround;
  DrawWorld(9, 7, 0, 0);
  auto copies = CopiesOf(kGround);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].x, 256);
  EXPECT_EQ(copies[0].y, 256);
  EXPECT_EQ(copies[0].mode, CopyMode::Opaque);
  EXPECT_EQ(copies[1].x, 512);  // the centre tile
  EXPECT_EQ(copies[1].y, 448);
}

TEST_F(DrawWorldTest, CentringAndTheDrawingOrderOfLayers) {
  MapTile& t = MapTiles()(20, 20);
  t.Layers[1].GrhIndex = kGround;
  t.Layers[2].GrhIndex = kGround;
  t.GroundObject.GrhIndex = kRoof;
  t.Layers[3].GrhIndex = kWide;
  t.Layers[4].GrhIndex = kRoof;
  std::vector<std::string> order;
  DrawHooks().DrawCharacter = [&](int16_t, int, int) { order.push_back("character"); };
  t.CharIndex = 3;
  DrawWorld(20, 20, 0, 0);
  auto wide = CopiesOf(kWide);
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_EQ(wide[0].x, 512 - 32 + 16);  // 2 x 3 tiles centred on its tile's bottom edge
  EXPECT_EQ(wide[0].y, 448 - 96 + 32);
  EXPECT_EQ(wide[0].mode, CopyMode::Keyed);
  ASSERT_EQ(order.size(), 1u);
  // ground, decoration, object, scenery, roof
  ASSERT_EQ(device.copies.size(), 5u);
  EXPECT_EQ(device.copies[0].mode, CopyMode::Opaque);
  EXPECT_EQ(device.copies[1].mode, CopyMode::Keyed);
}

TEST_F(DrawWorldTest, TreesNextToThePlayerAreSeeThroughWithAlphaBlending) {
  Session().UserPosition = {50, 50};
  MapTiles()(53, 53).Layers[3].GrhIndex = kTree;
  MapTiles()(54, 50).Layers[3].GrhIndex = kTree;
  Engine().AlphaBlending = true;
  DrawWorld(50, 50, 0, 0);
  auto trees = CopiesOf(kTree);
  ASSERT_EQ(trees.size(), 2u);
  const auto near = std::find_if(trees.begin(), trees.end(), [](auto& c) { return c.mode == CopyMode::Blended; });
  ASSERT_NE(near, trees.end());
  EXPECT_EQ(near->alpha, 155);
  EXPECT_EQ(near->x, 512 + 3 * 32 - 32 + 16);
  device.copies.clear();
  Engine().AlphaBlending = false;
  DrawWorld(50, 50, 0, 0);
  for (const auto& c : CopiesOf(kTree)) EXPECT_EQ(c.mode, CopyMode::Keyed);
}

TEST_F(DrawWorldTest, RoofsHideFadeOrShow) {
  Session().UserPosition = {50, 50};
  MapTiles()(50, 50).Layers[4].GrhIndex = kRoof;
  MapTiles()(58, 50).Layers[4].GrhIndex = kRoof;  // another building
  struct Case {
    bool alphaBlending, underRoof;
    float roofAlpha;
    size_t drawn;
    CopyMode mode;
  };
  const Case cases[] = {
      {false, true, 0, 0, CopyMode::Keyed},
      {false, false, 0, 2, CopyMode::Keyed},
      {true, true, 255, 2, CopyMode::Keyed},
      {true, true, 90, 2, CopyMode::Blended},
  };
  for (const Case& c : cases) {
    device.copies.clear();
    Engine().AlphaBlending = c.alphaBlending;
    Session().UnderRoof = c.underRoof;
    Process().RoofAlpha = c.roofAlpha;
    DrawWorld(50, 50, 0, 0);
    auto roofs = CopiesOf(kRoof);
    ASSERT_EQ(roofs.size(), c.drawn);
    for (const auto& r : roofs) {
      EXPECT_EQ(r.mode, c.mode);
      if (c.mode == CopyMode::Blended) {
        EXPECT_EQ(r.alpha, 90);
      }
    }
  }
}

TEST_F(DrawWorldTest, TextsNightAndExchangePoints) {
  Session().UserCombatMode = true;
  Session().ClanTagVisible = true;
  Session().UserHasClan = true;
  Session().ExchangePoints = 12;
  Engine().WorkMacroRunning = true;
  Engine().NightEffect = true;
  DrawWorld(50, 50, 0, 0);
  std::vector<std::string> texts;
  for (const auto& t : device.texts) texts.push_back(t.text + "@" + std::to_string(t.x) + "," + std::to_string(t.y));
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Modo Combate@258,259", "Modo Combate@260,260", "Clan activado@258,299",
                       "Clan activado@260,300", "(Trabajando)@262,259", "(Trabajando)@264,260",
                       "Canjes: 12@258,269", "Canjes: 12@260,270"}));
  EXPECT_EQ(device.texts[1].color, 255u);
  EXPECT_EQ(device.texts[0].color, 0u);
  EXPECT_EQ(device.texts[7].color, 65280u);
  ASSERT_EQ(device.multiplies.size(), 1u);
  EXPECT_EQ(device.multiplies[0], Engine().BackBufferRect);
}

TEST_F(DrawWorldTest, EdgesOfTheBackBuffer) {
  GrhInstance g;
  SetGrhIndex(g, kWide, 0);
  DrawGrh(g, 1120 - 64, 0, false, false);  // fits exactly
  DrawGrh(g, 1120 - 63, 0, false, false);  // one pixel over: not drawn
  DrawGrh(g, -1, 10, false, false);
  ASSERT_EQ(device.copies.size(), 1u);
  device.copies.clear();
  DrawGrhBlended(g, 1120 - 10, 992 - 20, false, false, 128);  // cut at the edges
  DrawGrhBlended(g, -1, 0, false, false, 128);                 // left of the edge: dropped
  ASSERT_EQ(device.copies.size(), 1u);
  EXPECT_EQ(device.copies[0].from.W, 10);
  EXPECT_EQ(device.copies[0].from.H, 20);
}

TEST_F(DrawWorldTest, BadIndicesAreSkippedAndAnimationFollowsFrameTime) {
  GrhInstance bad;
  bad.GrhIndex = 30000;  // beyond the table
  DrawGrh(bad, 100, 100, true, true);
  bad.GrhIndex = -4;
  DrawGrhOpaque(bad, 100, 100, true, true);
  EXPECT_TRUE(device.copies.empty());

  GrhInstance anim;
  SetGrhIndex(anim, kAnim, 2);
  Engine().FrameElapsedMs = 50;  // half a cycle of two frames
  DrawGrh(anim, 100, 100, false, true);
  DrawGrh(anim, 100, 100, false, false);  // not animated: same frame again
  ASSERT_EQ(device.copies.size(), 2u);
  EXPECT_EQ(device.copies[0].from.X, 32);  // frame 2's source rectangle
  EXPECT_EQ(device.copies[1].from.X, 32);
}

TEST_F(DrawWorldTest, ViewScrollAndScreenToTile) {
  Session().UserPosition = {51, 50};
  Engine().ScrollStep = {1, 0};
  Engine().ViewScrolling = true;
  Engine().FrameTicks = 20 * 0.018f;
  AdvanceViewScroll();
  EXPECT_NEAR(Engine().ScrollOffsetX, -2.88f, 1e-4);
  Session().UserMounted = true;
  Session().MountSpeed = 20;
  AdvanceViewScroll();
  EXPECT_NEAR(Engine().ScrollOffsetX, -2.88f - 5.76f, 1e-4);
  Engine().ScrollOffsetX = -31.9f;
  AdvanceViewScroll();
  EXPECT_EQ(Engine().ScrollOffsetX, 0.0f);
  EXPECT_EQ(Engine().ScrollStep.X, 0);
  EXPECT_FALSE(Engine().ViewScrolling);

  uint8_t x = 0, y = 0;
  ScreenToTile(0, 0, x, y);
  EXPECT_EQ(x, 51 - 8);
  EXPECT_EQ(y, 50 - 6);
  ScreenToTile(543, 415, x, y);
  EXPECT_EQ(x, 51 + 8);
  EXPECT_EQ(y, 50 + 6);
}

// The view follows the player's own step: whatever the mount, both end on the same frame,
// and the view stops scrolling so that the next step can start.
TEST_F(DrawWorldTest, TheViewScrollEndsWithThePlayersStep) {
  struct Case {
    const char* name;
    bool mounted;
    uint8_t speed;
    int frames;  // at 8 pixels a frame on foot
  };
  const Case cases[] = {
      {"on foot", false, 0, 4},
      {"fast mount", true, 20, 2},
      {"slow mount", true, 5, 8},
      {"mount of speed 0", true, 0, 4},
  };
  Engine().FrameTicks = 1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session().UserMounted = c.mounted;
    Session().MountSpeed = c.speed;
    Engine().ScrollStep = {1, 0};
    Engine().ScrollOffsetX = 0;
    Engine().ViewScrolling = true;
    int viewFrames = 0;
    while (Engine().ViewScrolling && viewFrames < 100) {
      AdvanceViewScroll();
      ++viewFrames;
    }
    Character own;
    own.IsWalking = 1;
    own.Facing = 2;
    own.StepDirX = 1;
    own.StepOffsetX = -32;
    int stepFrames = 0;
    while (AdvanceCharacterStep(own, 1.0f) && stepFrames < 100) ++stepFrames;
    EXPECT_FALSE(Engine().ViewScrolling);
    EXPECT_EQ(viewFrames, c.frames);
    EXPECT_EQ(stepFrames, c.frames);
  }
}

TEST_F(DrawWorldTest, CampFiresWithinEightColumnsAndSixRowsAreNear) {
  Session().UserPosition = {50, 50};
  struct Case {
    int x, y;
    bool near;
  };
  for (Case c : {Case{58, 56, true}, Case{42, 44, true}, Case{59, 50, false}, Case{50, 57, false}}) {
    Engine().NearFire = false;
    MapTiles().Clear();
    SetGroundObject(c.x, c.y, 1521);
    UpdateFireSound();
    EXPECT_EQ(Engine().NearFire, c.near) << c.x << "," << c.y;
    RemoveGroundObject(c.x, c.y);
    UpdateFireSound();
    EXPECT_FALSE(Engine().NearFire);
    EXPECT_EQ(Engine().FireSoundBuffer, 0);
  }
}

TEST_F(DrawWorldTest, FramesPerSecondCountsWholeSeconds) {
  Engine().SecondStartTick = 1000;
  Engine().FrameCounter = 1;
  for (uint32_t t = 1010; t <= 2000; t += 10) CountFrame(t);
  EXPECT_EQ(Engine().FrameCounter, 101);  // 1000 ms is not yet more than a second
  CountFrame(2001);
  EXPECT_EQ(Engine().FramesPerSecond, 101);
  EXPECT_EQ(Engine().FrameCounter, 1);
  // Across the tick counter's wrap.
  Engine().SecondStartTick = 0xFFFFFF00u;
  CountFrame(0x000002F0u);
  EXPECT_EQ(Engine().FrameCounter, 1);
}

TEST_F(DrawWorldTest, BlindPlayersSeeABlackViewButOverlaysStillDraw) {
  Session().LoggedIn = true;
  Session().UserBlind = true;
  Session().UserCombatMode = true;
  MapTiles()(9, 7).Layers[1].GrhIndex = kGround;
  int overlays = 0;
  DrawHooks().RenderDialogs = [&] { ++overlays; };
  DrawHooks().DrawGuildLines = [&] { ++overlays; };
  Engine().FramePacing = false;
  RenderFrame(0, 0);
  EXPECT_TRUE(device.copies.empty());
  EXPECT_TRUE(device.texts.empty());
  ASSERT_EQ(device.fills.size(), 1u);
  EXPECT_EQ(overlays, 2);
  Engine().FramePacing = true;
}

}  // namespace
}  // namespace kal
