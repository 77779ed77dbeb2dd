#include <gtest/gtest.h>

#include <algorithm>

#include "core/process_state.h"
#include "core/session_state.h"
#include "engine/characters.h"
#include "engine/damage_numbers.h"
#include "engine/dialogs.h"
#include "engine/draw_primitives.h"
#include "engine/guild_dialogs.h"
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

constexpr int32_t kGround = 1, kWide = 2, kTree = 735, kRoof = 3, kAnim = 10, kBody = 6;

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
    test::DefineStill(kBody, 600, 32, 32);
    MapTiles().Clear();
    ResetCharacters();
    ClearAllDamageNumbers();
    ResetSessionState();
    Process().RoofAlpha = 255;
    ASSERT_TRUE(StartEngine(device, std::make_unique<clsSurfaceManDyn>(SmallBitmap)));
    Engine().Surfaces->Initialize(&device, false, "", 255);
    Engine().FrameElapsedMs = 0;
    // These cases follow each copy into the whole back buffer; the ground cache and the
    // view-only drawing have their own.
    Engine().CacheGround = false;
    Engine().DrawViewOnly = false;
  }
  void TearDown() override {
    StopEngine();
    Engine().AlphaBlending = false;
    Engine().NightEffect = false;
    Engine().WorkMacroRunning = false;
    Engine().CombatEffects = true;
    Engine().FramePacing = true;
    Engine().ScreenshotDue = false;
    Engine().CacheGround = true;
    Engine().DrawViewOnly = true;
    ResetCharacters();
    ClearAllDamageNumbers();
    OverheadDialogs().RemoveAllDialogs();
    GuildDialogs().RemoveDialogs();
  }

  // A headless character (only its body is drawn) standing on a tile.
  static void PlaceCharacter(int index, int x, int y) {
    Character& c = CharacterAt(index);
    c = Character{};
    c.InUse = 1;
    c.Facing = 3;
    c.BodyAnim.Walk[3].GrhIndex = kBody;
    MapTiles()(x, y).CharIndex = int16_t(index);
  }

  std::string CopyOf(int32_t grh) {
    return "copy " + std::to_string(Engine().Surfaces->Surface(GrhData().Find(grh)->FileNum));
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

// Each tile of the middle pass: its object, the character standing there, the tile's damage
// number, then its scenery; roofs last.
TEST_F(DrawWorldTest, CentringAndTheDrawingOrderOfLayers) {
  MapTile& t = MapTiles()(20, 20);
  t.Layers[1].GrhIndex = kGround;
  t.Layers[2].GrhIndex = kGround;
  t.GroundObject.GrhIndex = kRoof;
  t.Layers[3].GrhIndex = kWide;
  t.Layers[4].GrhIndex = kRoof;
  PlaceCharacter(3, 20, 20);
  CreateDamageNumber(20, 20, 0, 7, 1);
  DrawWorld(20, 20, 0, 0);
  auto wide = CopiesOf(kWide);
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_EQ(wide[0].x, 512 - 32 + 16);  // 2 x 3 tiles centred on its tile's bottom edge
  EXPECT_EQ(wide[0].y, 448 - 96 + 32);
  EXPECT_EQ(wide[0].mode, CopyMode::Keyed);
  EXPECT_EQ(device.order, (std::vector<std::string>{CopyOf(kGround), CopyOf(kGround), CopyOf(kRoof),
                                                    CopyOf(kBody), "text 7", CopyOf(kWide), CopyOf(kRoof)}));
  EXPECT_EQ(device.copies[0].mode, CopyMode::Opaque);
  EXPECT_EQ(device.copies[1].mode, CopyMode::Keyed);
  const auto body = CopiesOf(kBody);
  ASSERT_EQ(body.size(), 1u);
  EXPECT_EQ(body[0].x, 512);  // 32 x 32: centred on its tile
  EXPECT_EQ(body[0].y, 448);
  EXPECT_EQ(device.texts[0].x, 512 + 17 - 3);  // centred 17 px right of the tile, risen 0
  EXPECT_EQ(device.texts[0].y, 448 + 2);
}

// Damage numbers are drawn (and so advance) only while they are switched on.
TEST_F(DrawWorldTest, DamageNumbersFollowTheirSwitch) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    device.texts.clear();
    ClearAllDamageNumbers();
    CreateDamageNumber(50, 50, 0, 12, 1);
    Engine().CombatEffects = on;
    DrawWorld(50, 50, 0, 0);
    EXPECT_EQ(device.texts.size(), on ? 1u : 0u);
    EXPECT_EQ(DamageNumberAt(50, 50).Step, on ? 1 : 0);
  }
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

// The view is (256, 256) to (800, 672) of the back buffer; a 64 x 96 frame that misses it is
// not copied, though its animation goes on as if it were.
TEST_F(DrawWorldTest, OnlyCopiesThatReachTheViewAreMade) {
  Engine().DrawViewOnly = true;
  struct Case {
    int x, y;
    bool copied;
  };
  const Case cases[] = {
      {256 - 64, 300, false}, {256 - 63, 300, true},  // left edge
      {800, 300, false},      {799, 300, true},       // right edge
      {300, 256 - 96, false}, {300, 256 - 95, true},  // top edge
      {300, 672, false},      {300, 671, true},       // bottom edge
  };
  for (const Case& c : cases) {
    for (bool blended : {false, true}) {
      device.copies.clear();
      GrhInstance g;
      SetGrhIndex(g, kWide, 0);
      if (blended) {
        DrawGrhBlended(g, c.x, c.y, false, false, 128);
      } else {
        DrawGrh(g, c.x, c.y, false, false);
      }
      EXPECT_EQ(device.copies.size(), c.copied ? 1u : 0u) << c.x << "," << c.y << (blended ? " blended" : "");
    }
  }
  GrhInstance anim;
  SetGrhIndex(anim, kAnim, 2);
  Engine().FrameElapsedMs = 50;
  device.copies.clear();
  DrawGrh(anim, 0, 0, false, true);  // outside the view: not copied, yet advanced
  DrawGrh(anim, 300, 300, false, false);
  ASSERT_EQ(device.copies.size(), 1u);
  EXPECT_EQ(device.copies[0].from.X, 32);  // frame 2

  Engine().NightEffect = true;
  Session().UserBlind = true;
  DrawWorld(50, 50, 0, 0);
  ClearView();
  EXPECT_EQ(device.multiplies, (std::vector<PixelRect>{Engine().ViewSourceRect}));
  EXPECT_EQ(device.fills, (std::vector<PixelRect>{Engine().ViewSourceRect}));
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

// After the world, once each per frame: the overhead dialogs of the characters drawn in this
// frame, then the guild lines. A blind player sees a black view, and with it no character
// and so no dialog; the guild lines still show.
TEST_F(DrawWorldTest, TheFrameDrawsOverlaysOnceAfterTheWorld) {
  auto count = [&](const std::string& part) {
    return std::count_if(device.texts.begin(), device.texts.end(),
                         [&](const auto& t) { return t.text.find(part) != std::string::npos; });
  };
  for (const bool blind : {false, true}) {
    SCOPED_TRACE(blind ? "blind" : "sighted");
    device.copies.clear();
    device.texts.clear();
    device.fills.clear();
    device.order.clear();
    Session().LoggedIn = true;
    Session().UserBlind = blind;
    Session().UserCombatMode = true;
    Session().UserPosition = {50, 50};
    MapTiles()(50, 50).Layers[1].GrhIndex = kGround;
    PlaceCharacter(3, 50, 50);
    OverheadDialogs().CreateDialog("hola", 3, 0xFFFFFF);
    GuildDialogs().RemoveDialogs();
    GuildDialogs().PushBackText("al castillo");
    Engine().FramePacing = false;
    RenderFrame(0, 0);
    EXPECT_EQ(count("hola"), blind ? 0 : 2);  // the text over its shadow
    EXPECT_EQ(count("al castillo"), 2);
    EXPECT_EQ(count("Modo Combate"), blind ? 0 : 2);
    EXPECT_EQ(device.copies.empty(), blind);
    EXPECT_EQ(device.fills.size(), blind ? 1u : 0u);
    std::vector<std::string> last{"text al castillo", "text al castillo"};
    if (!blind) {
      const std::string line = "text " + OverheadDialogs().Find(3)->Lines[0];
      last.insert(last.begin(), {line, line});
    }
    ASSERT_GE(device.order.size(), last.size());
    EXPECT_EQ(std::vector<std::string>(device.order.end() - std::ptrdiff_t(last.size()), device.order.end()), last);
  }
}

// A screenshot asked for by a console message is handed to the picture of the first frame
// drawn: the engine only marks it, the client takes it before presenting.
TEST_F(DrawWorldTest, AScreenshotRequestPassesToTheFirstFrameDrawn) {
  struct Case {
    const char* name;
    bool loggedIn, requested;
    bool due, stillRequested;
  };
  const Case cases[] = {
      {"in game", true, true, true, false},
      {"not in game: waits for a frame", false, true, false, true},
      {"nothing asked", true, false, false, false},
  };
  Engine().FramePacing = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine().ScreenshotDue = false;
    Session().LoggedIn = c.loggedIn;
    Session().TakeScreenshot = c.requested;
    RenderFrame(0, 0);
    EXPECT_EQ(Engine().ScreenshotDue, c.due);
    EXPECT_EQ(Session().TakeScreenshot, c.stillRequested);
  }
}

}  // namespace
}  // namespace kal
