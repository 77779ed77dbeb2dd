// Pixel probes of a small scene drawn by the engine through the SDL device on SDL's
// software renderer (no window, no video driver).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "core/process_state.h"
#include "core/session_state.h"
#include "engine/draw_primitives.h"
#include "engine/grh_index_file.h"
#include "engine/grh_tables_loader.h"
#include "engine/map.h"
#include "engine/surface_cache.h"
#include "engine/tile_engine.h"
#include "platform/sdl/render_device.h"
#include "support/software_window.h"

namespace kal {
namespace {

constexpr uint32_t kGreen = 0x00A000, kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// File numbers: 1 ground, 2 half red / half black sprite, 3 blue tree, 4 yellow roof.
std::optional<Bitmap32> SceneBitmap(int32_t file) {
  Bitmap32 b{32, 32, std::vector<uint32_t>(32 * 32)};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      uint32_t& p = b.Pixels[size_t(y * 32 + x)];
      switch (file) {
        case 1: p = kGreen; break;
        case 2: p = x < 16 ? kRed : 0; break;
        case 3: p = kBlue; break;
        default: p = kYellow; break;
      }
    }
  return b;
}

void Define(int32_t grh, int32_t file) {
  GrhInfo& g = *LoadableGrhData().Find(grh);
  g = GrhInfo{};
  g.FileNum = file;
  g.PixelWidth = g.PixelHeight = 32;
  g.TileWidth = g.TileHeight = 1;
  g.NumFrames = 1;
  g.Frames = {grh};
}

struct Rgb {
  int r, g, b;
};

class RenderScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Open());
    LoadableGrhData().Reset(0, 800);
    Define(1, 1);
    Define(2, 2);
    Define(735, 3);  // a tree
    Define(4, 4);
    ResetSessionState();
    Process().RoofAlpha = 255;
    ASSERT_TRUE(StartEngine(*window_.device, std::make_unique<clsSurfaceManDyn>(SceneBitmap)));
    for (int y = 1; y <= kMapSize; ++y)
      for (int x = 1; x <= kMapSize; ++x) MapTiles()(x, y).Layers[1].GrhIndex = 1;
    Session().UserPosition = {50, 50};
    Engine().Surfaces->Initialize(window_.device.get(), false, "", 64);
    Engine().FrameElapsedMs = 0;
  }
  void TearDown() override {
    StopEngine();
    Engine().AlphaBlending = false;
    Engine().NightEffect = false;
    window_.Close();
  }

  void Draw(int offsetX = 0) {
    window_.device->SetTarget(Engine().BackBuffer);
    DrawWorld(50, 50, offsetX, 0);
    CopyViewToWindow();
    pixels_.assign(800 * 600, 0);
    SDL_RenderReadPixels(window_.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), 800 * 4);
  }
  // A pixel of the window, by tile of the view and pixel inside it.
  Rgb TilePixel(int tileX, int tileY, int dx, int dy) const {
    return At((tileX - 42) * 32 + 16 + dx, (tileY - 44) * 32 + 152 + dy);
  }
  Rgb At(int x, int y) const {
    const uint32_t p = pixels_[size_t(y * 800 + x)];
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
  }

  kal::test::SoftwareWindow window_;
  std::vector<uint32_t> pixels_;
};

#define EXPECT_RGB_NEAR(actual, R, G, B)  \
  do {                                    \
    const Rgb a_ = (actual);              \
    EXPECT_NEAR(a_.r, (R), 3);            \
    EXPECT_NEAR(a_.g, (G), 3);            \
    EXPECT_NEAR(a_.b, (B), 3);            \
  } while (0)

TEST_F(RenderScene, OpaqueGroundKeyedLayerAndTheViewsPlaceInTheWindow) {
  MapTiles()(49, 50).Layers[2].GrhIndex = 2;
  Draw();
  EXPECT_RGB_NEAR(TilePixel(50, 50, 5, 5), 0, 0xA0, 0);
  EXPECT_RGB_NEAR(TilePixel(49, 50, 4, 4), 255, 0, 0);     // sprite's red half
  EXPECT_RGB_NEAR(TilePixel(49, 50, 20, 4), 0, 0xA0, 0);   // black half is transparent
  EXPECT_RGB_NEAR(At(15, 152), 0, 0, 0);                    // left of the view: untouched
  EXPECT_RGB_NEAR(At(16, 152), 0, 0xA0, 0);                 // the view's first pixel
  EXPECT_RGB_NEAR(At(16 + 544, 300), 0, 0, 0);              // right of the view
}

TEST_F(RenderScene, BlendedTreeAndFadingRoof) {
  Engine().AlphaBlending = true;
  MapTiles()(51, 50).Layers[3].GrhIndex = 735;
  MapTiles()(52, 50).Layers[4].GrhIndex = 4;
  Session().UnderRoof = true;
  Process().RoofAlpha = 102;  // 40 %
  Draw();
  EXPECT_RGB_NEAR(TilePixel(51, 50, 8, 8), 0, 0xA0 * 100 / 255, 155);
  EXPECT_RGB_NEAR(TilePixel(52, 50, 8, 8), 102, 102 + 0xA0 * 153 / 255, 0);

  // Alpha blending off and the player under a roof: no roof at all.
  Engine().AlphaBlending = false;
  Draw();
  EXPECT_RGB_NEAR(TilePixel(51, 50, 8, 8), 0, 0, 255);
  EXPECT_RGB_NEAR(TilePixel(52, 50, 8, 8), 0, 0xA0, 0);
}

TEST_F(RenderScene, ShadowedTextShowsItsColourAndABlackShadow) {
  ASSERT_TRUE(window_.device->FontLoaded());
  Session().UserCombatMode = true;
  Draw();
  // "Modo Combate" at back-buffer (260, 260): window (20, 156).
  int red = 0, black = 0;
  for (int y = 150; y < 175; ++y)
    for (int x = 14; x < 110; ++x) {
      const Rgb p = At(x, y);
      if (p.r > 200 && p.g < 60 && p.b < 60) ++red;
      if (p.r < 30 && p.g < 30 && p.b < 30) ++black;
    }
  EXPECT_GT(red, 40);
  EXPECT_GT(black, 20);
  EXPECT_GT(window_.device->TextWidth("Modo Combate"), 50);
  EXPECT_LT(window_.device->TextWidth("Modo Combate"), 90);
}

TEST_F(RenderScene, NightIsADarkBlueMultiply) {
  Engine().NightEffect = true;
  MapTiles()(50, 50).Layers[4].GrhIndex = 4;  // yellow roof: shows the blue tint's effect
  Draw();
  const Rgb ground = TilePixel(49, 49, 4, 4);
  EXPECT_RGB_NEAR(ground, 0, 0xA0 * 0x60 / 255, 0);
  const Rgb roof = TilePixel(50, 50, 4, 4);
  EXPECT_LT(roof.r, 100);
  EXPECT_LT(roof.g, 110);
  EXPECT_GT(roof.g, roof.r);  // dimmed towards blue-green, not a grey veil
}

TEST_F(RenderScene, AScrollOffsetMovesThePictureByThatManyPixels) {
  MapTiles()(50, 50).Layers[2].GrhIndex = 2;
  Draw(0);
  const int x0 = (50 - 42) * 32 + 16, y = (50 - 44) * 32 + 152 + 4;
  EXPECT_RGB_NEAR(At(x0 + 15, y), 255, 0, 0);
  EXPECT_RGB_NEAR(At(x0 + 16, y), 0, 0xA0, 0);
  // A frame of 20 ms at 8 px per tick: 2.88 px, drawn at offset -3.
  Session().UserPosition = {51, 50};
  Engine().ScrollStep = {1, 0};
  Engine().ViewScrolling = true;
  Engine().ScrollOffsetX = 0;
  Engine().FrameTicks = 20 * 0.018f;
  AdvanceViewScroll();
  const int offset = int(std::lround(Engine().ScrollOffsetX));
  ASSERT_EQ(offset, -3);
  Draw(offset);
  EXPECT_RGB_NEAR(At(x0 + 12, y), 255, 0, 0);
  EXPECT_RGB_NEAR(At(x0 + 13, y), 0, 0xA0, 0);
}

}  // namespace
}  // namespace kal
