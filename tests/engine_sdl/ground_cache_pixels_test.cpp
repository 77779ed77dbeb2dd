// The frame as the client draws it (ground cache, view-only drawing, a repeated picture
// left alone) against the plain drawing of every copy, on SDL's software renderer: a walk
// across a map with animated water, decorations larger than a tile, trees, a roofed house
// walked into, standing characters, night and translucent roofs. Each frame is drawn twice
// from the same state, once each way, and the two windows must match byte for byte.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "core/main_loop.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "engine/characters.h"
#include "engine/engine_test_support.h"
#include "engine/grh_tables_loader.h"
#include "engine/map.h"
#include "engine/movement.h"
#include "engine/surface_cache.h"
#include "engine/tile_engine.h"
#include "platform/sdl/render_device.h"
#include "support/software_window.h"

namespace kal {
namespace {

using test::DefineAnimation;
using test::DefineStill;

// Bitmaps of 256 x 256 whose every pixel differs from its neighbours, so that a copy one
// pixel off shows; about one pixel in nine is pure black (transparent where keyed).
std::optional<Bitmap32> Sheet(int32_t file) {
  Bitmap32 b{256, 256, std::vector<uint32_t>(256 * 256)};
  for (uint32_t i = 0; i < b.Pixels.size(); ++i) {
    const uint32_t h = (i + uint32_t(file) * 7919u) * 2654435761u;
    b.Pixels[i] = (h >> 29) == 0 && file != 1 ? 0 : 0xFF000000u | (h >> 8);
  }
  return b;
}

enum : int32_t {
  kGrass = 1, kSand = 2, kWaterFrame = 3,  // 3..6
  kWater = 10, kRock = 11, kRoof = 12, kFireFrame = 13, kFire = 16, kBody = 20, kTree = 735,
};
constexpr int kOwn = 1;

struct Snapshot {
  MapTileGrid map;
  std::vector<Character> characters;
  TileEngine scroll;  // only the scroll fields are put back
};

class GroundCachePixels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Open());
    LoadableGrhData().Reset(0, 800);
    DefineStill(kGrass, 1, 32, 32, 0);
    DefineStill(kSand, 1, 32, 32, 32);
    for (int i = 0; i < 4; ++i) DefineStill(kWaterFrame + i, 2, 32, 32, int16_t(32 * i));
    DefineAnimation(kWater, {3, 4, 5, 6}, 1600);
    DefineStill(kRock, 3, 64, 64, 0);  // a decoration reaching into the next tiles
    DefineStill(kRoof, 4, 32, 32, 0);
    for (int i = 0; i < 3; ++i) DefineStill(kFireFrame + i, 5, 32, 32, int16_t(32 * i));
    DefineAnimation(kFire, {13, 14, 15}, 700);
    DefineStill(kBody, 6, 32, 48, 0);
    DefineStill(kTree, 7, 64, 128, 0);
    ResetSessionState();
    ResetCharacters();
    ASSERT_TRUE(StartEngine(*window_.device, std::make_unique<clsSurfaceManDyn>(Sheet)));
    Engine().Surfaces->Initialize(window_.device.get(), false, "", 64);
    BuildMap();
    PlaceCharacter(kOwn, 40, 50);
    PlaceCharacter(2, 47, 49);
    PlaceCharacter(3, 58, 51);  // inside the house
    OwnCharIndex() = kOwn;
    Session().UserPosition = {40, 50};
    Session().LoggedIn = true;
    Process().RoofAlpha = 255;
  }
  void TearDown() override {
    StopEngine();
    ResetCharacters();
    MapTiles().Clear();
    ResetSessionState();
    Engine().AlphaBlending = false;
    Engine().NightEffect = false;
    Engine().CacheGround = true;
    Engine().DrawViewOnly = true;
    ResetViewScroll();
    window_.Close();
  }

  static void BuildMap() {
    for (int y = 1; y <= kMapSize; ++y)
      for (int x = 1; x <= kMapSize; ++x) {
        MapTile& t = MapTiles()(x, y);
        SetGrhIndex(t.Layers[1], (x * 7 + y * 3) % 5 == 0 ? kSand : kGrass, 2);
        if (x >= 44 && x <= 50 && y >= 53 && y <= 57) SetGrhIndex(t.Layers[1], kWater, 2);
        if ((x + 2 * y) % 9 == 0) SetGrhIndex(t.Layers[2], kRock, 2);
        if ((3 * x + y) % 13 == 0 && y < 48) SetGrhIndex(t.Layers[3], kTree, 2);
        if (x >= 55 && x <= 61 && y >= 49 && y <= 53) {
          SetGrhIndex(t.Layers[4], kRoof, 2);
          t.TriggerCode = 1;
        }
      }
    SetGroundObject(43, 47, kFire);
  }
  static void PlaceCharacter(int index, int x, int y) {
    Character& c = CharacterAt(index);
    c = Character{};
    c.InUse = 1;
    c.Silent = true;
    c.Facing = 3;
    c.TileX = x;
    c.TileY = y;
    for (int h = 1; h <= 4; ++h) c.BodyAnim.Walk[size_t(h)].GrhIndex = kBody;
    MapTiles()(x, y).CharIndex = int16_t(index);
  }

  Snapshot Take() const {
    Snapshot s{MapTiles(), {}, {}};
    for (int i = 1; i <= 3; ++i) s.characters.push_back(CharacterAt(i));
    const TileEngine& e = Engine();
    s.scroll.ScrollStep = e.ScrollStep;
    s.scroll.ViewScrolling = e.ViewScrolling;
    s.scroll.ScrollOffsetX = e.ScrollOffsetX;
    s.scroll.ScrollOffsetY = e.ScrollOffsetY;
    return s;
  }
  static void PutBack(const Snapshot& s) {
    MapTiles() = s.map;
    for (int i = 1; i <= 3; ++i) CharacterAt(i) = s.characters[size_t(i - 1)];
    TileEngine& e = Engine();
    e.ScrollStep = s.scroll.ScrollStep;
    e.ViewScrolling = s.scroll.ViewScrolling;
    e.ScrollOffsetX = s.scroll.ScrollOffsetX;
    e.ScrollOffsetY = s.scroll.ScrollOffsetY;
  }

  std::vector<uint32_t> Window() const {
    SDL_RenderFlush(window_.renderer);
    const auto* p = static_cast<const uint32_t*>(window_.surface->pixels);
    return {p, p + 800 * 600};
  }

  // A frame as the client draws it: the engine's frame, and a new picture of the window
  // only when the view changed (the window cleared black, the view copied onto it);
  // otherwise the window keeps the last one. The frame time is set by the test before each
  // frame, without pacing.
  std::vector<uint32_t> DrawFrameAsTheClient(bool& composed) {
    TileEngine& e = Engine();
    e.CacheGround = e.DrawViewOnly = true;
    EXPECT_TRUE(DrawViewFrame());
    composed = e.ViewChanged;
    if (composed) {
      SDL_SetRenderDrawColor(window_.renderer, 0, 0, 0, 255);
      SDL_RenderClear(window_.renderer);
      CopyViewToWindow();
      shown_ = Window();
    }
    return shown_;
  }

  // Every copy drawn into the whole back buffer, as before the cache.
  std::vector<uint32_t> DrawFramePlainly() {
    TileEngine& e = Engine();
    e.CacheGround = e.DrawViewOnly = false;
    AdvanceViewScroll();
    window_.device->SetTarget(e.BackBuffer);
    const TilePosition& user = Session().UserPosition;
    DrawWorld(user.X - e.ScrollStep.X, user.Y - e.ScrollStep.Y, int(std::lround(e.ScrollOffsetX)),
              int(std::lround(e.ScrollOffsetY)));
    CopyViewToWindow();
    return Window();
  }

  kal::test::SoftwareWindow window_;
  std::vector<uint32_t> shown_;
};

TEST_F(GroundCachePixels, AWalkDrawsTheSamePictureEitherWay) {
  // Headings, 0 for a frame standing still. East past the pond into the house, north,
  // west past the fire and the trees, south again.
  std::vector<int> walk;
  auto add = [&](int heading, int steps) { walk.insert(walk.end(), size_t(steps), heading); };
  constexpr int kOpeningStand = 20;
  add(0, kOpeningStand);
  add(2, 8);
  add(3, 2);
  add(2, 8);  // under the roof from x 55
  add(0, 30);
  add(1, 6);
  add(4, 12);
  add(0, 10);
  add(3, 3);

  int frame = 0, redraws = 0, openingPictures = 0;
  auto drawBothWays = [&] {
    const float ms = float(14 + frame % 5);
    // Night falls halfway, and the roofs turn translucent for the last part.
    Engine().NightEffect = frame >= 120;
    Engine().AlphaBlending = frame >= 200;
    const Snapshot before = Take();
    const std::vector<GroundPiece> shown = Engine().Ground.Pieces;
    Engine().FrameElapsedMs = ms;
    Engine().FrameTicks = ms * Engine().EngineSpeed;
    bool newPicture = false;
    const std::vector<uint32_t> cached = DrawFrameAsTheClient(newPicture);
    if (Engine().Ground.Pieces != shown) ++redraws;
    openingPictures += frame < kOpeningStand && newPicture;
    PutBack(before);
    Engine().FrameElapsedMs = ms;
    Engine().FrameTicks = ms * Engine().EngineSpeed;
    const std::vector<uint32_t> plain = DrawFramePlainly();
    if (cached == plain) {
      Process().RoofAlpha = FadeRoof(Process().RoofAlpha, Session().UnderRoof);
      ++frame;
      return;
    }
    const auto [a, b] = std::mismatch(cached.begin(), cached.end(), plain.begin());
    const size_t i = size_t(a - cached.begin());
    FAIL() << "frame " << frame << ", window pixel (" << i % 800 << ", " << i / 800
                                     << "), player at " << Session().UserPosition.X << "," << Session().UserPosition.Y
                                     << ", offset " << Engine().ScrollOffsetX << "," << Engine().ScrollOffsetY << ": " << std::hex
           << *a << " cached, " << *b << " drawn plainly";
  };
  for (int heading : walk) {
    if (heading != 0) {
      MoveCharacterByHeading(kOwn, heading);
      ScrollView(heading);
    }
    do {
      drawBothWays();
      if (HasFatalFailure()) return;
    } while (Engine().ViewScrolling);
  }
  EXPECT_EQ(Session().UserPosition.X, 44);
  EXPECT_EQ(Session().UserPosition.Y, 49);
  // The cache was drawn again for new tiles and the water's frames, and reused otherwise;
  // standing still at the start (no roof fading), only the water's and the fire's next
  // frames made a new picture.
  EXPECT_GT(redraws, 40);
  EXPECT_LT(redraws, frame / 2);
  EXPECT_GT(openingPictures, 0);
  EXPECT_LT(openingPictures, kOpeningStand / 3);
}

}  // namespace
}  // namespace kal
