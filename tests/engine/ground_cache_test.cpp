/*
 * Tests the ground cache. The ground around the view is drawn once into a texture one tile larger
 * on each side, and later frames only copy the view's part of it while the scroll offset stays
 * within that margin. GroundCopySource and GroundCacheRect give the geometry. PieceAtEveryOffset
 * asks whether the back buffer's rule for dropping a frame decides the same for a piece at every
 * offset. DrawGroundThroughCache draws, redraws when the pieces change, or declines. The fixture
 * records device calls per frame and releases the cache after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/session_state.h"
#include "engine/ground_cache.h"
#include "engine/map.h"
#include "engine/surface_cache.h"
#include "engine/tile_engine.h"
#include "engine_test_support.h"

namespace kal {
namespace {

// The default view: back buffer 1120 x 992, view (256, 256) 544 x 416, one-tile margin.
GroundView ViewAt(int offsetX, int offsetY) {
  return {{0, 0, 1120, 992}, {256, 256, 544, 416}, offsetX, offsetY, 32, 32};
}

// Positions are screen pixels before the offset. The texture id equals the file number, and
// sourceX picks another frame in the same bitmap.
GroundPiece Piece(int x, int y, int w = 32, int h = 32, int32_t file = 1, int sourceX = 0) {
  return {{file, TextureId(file), {sourceX, 0, w, h}, x, y}, CopyMode::Opaque};
}

TEST(GroundCache, TheViewsPartOfTheCacheFollowsTheScroll) {
  struct Case {
    int offsetX, offsetY;
    std::optional<PixelRect> source;
  };
  // The source is (32 - offsetX, 32 - offsetY): (32, -5) gives (0, 37) and (-17, 32) gives (49,
  // 0). An offset past 32 either way leaves the cache.
  const Case cases[] = {
      {0, 0, PixelRect{32, 32, 544, 416}},
      {-32, 0, PixelRect{64, 32, 544, 416}},  // scrolling east: the view moves right
      {32, -5, PixelRect{0, 37, 544, 416}},
      {-17, 32, PixelRect{49, 0, 544, 416}},
      {33, 0, std::nullopt},  // beyond the margin
      {0, -33, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GroundCopySource(ViewAt(c.offsetX, c.offsetY)), c.source) << c.offsetX << "," << c.offsetY;
  }
  // The view grows by 32 on each side: 544 + 64 = 608 and 416 + 64 = 480.
  EXPECT_EQ(GroundCacheRect(ViewAt(0, 0)), (PixelRect{0, 0, 608, 480}));
}

// The back buffer drops a frame that reaches outside it; the cache can stand for every
// offset only when that rule decides the same at all of them.
TEST(GroundCache, TheEdgeRuleAcrossEveryOffset) {
  struct Case {
    const char* what;
    GroundPiece piece;
    EdgeRule rule;
  };
  // A piece lands at its position plus an offset from -32 to 32. A 64-wide piece at 1024 reaches
  // at most 1024 + 64 + 32 = 1120, the edge itself; at 1025 it reaches 1121. A piece at 31 starts
  // at -1 when the offset is -32.
  const Case cases[] = {
      {"a view tile", Piece(224, 224), EdgeRule::Drawn},
      {"wide, right edge reached at the last offset", Piece(1024, 300, 64), EdgeRule::Drawn},
      {"wide, past the right edge at some offsets", Piece(1025, 300, 64), EdgeRule::Varies},
      {"left edge crossed at negative offsets", Piece(31, 300), EdgeRule::Varies},
      {"left edge never crossed", Piece(32, 300), EdgeRule::Drawn},
      {"bottom edge crossed at some offsets", Piece(300, 992 - 32 - 31, 32, 64), EdgeRule::Varies},
      {"outside at every offset", Piece(1120 + 40, 300), EdgeRule::Dropped},
      {"wider than the back buffer", Piece(0, 300, 1200), EdgeRule::Dropped},
  };
  for (const Case& c : cases) EXPECT_EQ(PieceAtEveryOffset(c.piece, ViewAt(0, 0)), c.rule) << c.what;
}

class GroundCacheDrawing : public ::testing::Test {
 protected:
  static constexpr TextureId kBack = 99;
  // Releasing gives the cache texture back to the device, so every test leaves no texture behind.
  void TearDown() override { ReleaseGroundCache(cache, &device); }

  // What one frame did: whether the cache was drawn again and the copy under the view.
  struct Frame {
    bool served = false;
    bool redrawn = false;
    std::vector<test::RecordingDevice::CopyCall> copies;
  };
  // Clearing the device's records makes each Frame hold only its own calls. Redrawing the cache
  // begins with a Fill, so any fill marks a redraw.
  Frame Draw(const std::vector<GroundPiece>& pieces, int offsetX = 0, int offsetY = 0) {
    device.copies.clear();
    device.fills.clear();
    device.targets.clear();
    Frame f;
    f.served = DrawGroundThroughCache(cache, device, kBack, ViewAt(offsetX, offsetY), pieces);
    f.redrawn = !device.fills.empty();
    f.copies = device.copies;
    return f;
  }

  test::RecordingDevice device;
  GroundCache cache;
};

TEST_F(GroundCacheDrawing, DrawsOnceInCacheCoordinatesThenOnlyCopiesTheView) {
  // Cache coordinates are screen position minus the view origin plus the margin: 224 - 256 + 32 =
  // 0 and 256 - 256 + 32 = 32. The piece at 1200 lies outside the back buffer at every offset.
  GroundPiece keyed = Piece(256, 256, 64, 64, 2);
  keyed.Mode = CopyMode::Keyed;
  const std::vector<GroundPiece> ground = {Piece(224, 224), keyed, Piece(1200, 300)};
  const Frame first = Draw(ground);
  ASSERT_TRUE(first.served);
  ASSERT_TRUE(first.redrawn);
  ASSERT_NE(cache.Texture, 0u);
  EXPECT_EQ(device.fills, (std::vector<PixelRect>{{0, 0, 608, 480}}));
  ASSERT_EQ(first.copies.size(), 3u);  // the piece dropped at every offset is left out
  EXPECT_EQ(first.copies[0].x, 0);
  EXPECT_EQ(first.copies[0].y, 0);
  EXPECT_EQ(first.copies[0].mode, CopyMode::Opaque);
  EXPECT_EQ(first.copies[1].x, 32);
  EXPECT_EQ(first.copies[1].mode, CopyMode::Keyed);
  EXPECT_EQ(first.copies[2].source, cache.Texture);
  EXPECT_EQ(first.copies[2].from, (PixelRect{32, 32, 544, 416}));
  EXPECT_EQ(first.copies[2].x, 256);
  EXPECT_EQ(first.copies[2].y, 256);
  // The first frame targets the cache to draw into it and then the back buffer for the view copy.
  EXPECT_EQ(device.targets, (std::vector<TextureId>{cache.Texture, kBack}));

  // Scrolling by (-12, 7) moves the source to (32 + 12, 32 - 7) = (44, 25). There is no fill, and
  // the only target is the back buffer.
  const Frame scrolled = Draw(ground, -12, 7);
  ASSERT_TRUE(scrolled.served);
  EXPECT_FALSE(scrolled.redrawn);
  ASSERT_EQ(scrolled.copies.size(), 1u);
  EXPECT_EQ(scrolled.copies[0].from, (PixelRect{44, 25, 544, 416}));
  EXPECT_EQ(device.targets, (std::vector<TextureId>{kBack}));
}

TEST_F(GroundCacheDrawing, RedrawnExactlyWhenWhatItShowsChanges) {
  const std::vector<GroundPiece> ground = {Piece(224, 224), Piece(256, 224)};
  struct Step {
    const char* what;
    std::vector<GroundPiece> pieces;
    bool redrawn;
  };
  // Each step is compared with the previous frame, so a change of source rectangle, file, count or
  // position forces a redraw and a repeat does not.
  const Step steps[] = {
      {"first frame", ground, true},
      {"nothing changed", ground, false},
      {"an animation shows its next frame", {Piece(224, 224), Piece(256, 224, 32, 32, 1, 32)}, true},
      {"and stays on it", {Piece(224, 224), Piece(256, 224, 32, 32, 1, 32)}, false},
      {"another bitmap in the same place", {Piece(224, 224), Piece(256, 224, 32, 32, 3, 32)}, true},
      {"a tile less", {Piece(224, 224)}, true},
      {"the view reached another tile over other ground", {Piece(192, 224), Piece(224, 224, 32, 32, 4)}, true},
  };
  for (const Step& s : steps) {
    const Frame f = Draw(s.pieces);
    EXPECT_TRUE(f.served) << s.what;
    EXPECT_EQ(f.redrawn, s.redrawn) << s.what;
  }
}

TEST_F(GroundCacheDrawing, DeclinesWhatOneCachedPictureCannotShow) {
  struct Case {
    const char* what;
    std::vector<GroundPiece> pieces;
    int offsetX;
    size_t liveTextures;
  };
  // The third case lets no texture be alive, so creating the cache fails. A declined frame leaves
  // the device untouched: no copy and no target change.
  const Case cases[] = {
      {"an offset beyond the margin", {Piece(224, 224)}, 40, SIZE_MAX},
      {"a piece the edge rule treats differently as the view scrolls", {Piece(224, 224), Piece(1025, 300, 64)}, 0, SIZE_MAX},
      {"no texture for the cache", {Piece(224, 224)}, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a released cache, so the texture case must try to create one again.
    ReleaseGroundCache(cache, &device);
    device.maxLiveTextures = c.liveTextures;
    const Frame f = Draw(c.pieces, c.offsetX);
    EXPECT_FALSE(f.served) << c.what;
    EXPECT_TRUE(f.copies.empty()) << c.what;
    EXPECT_TRUE(device.targets.empty()) << c.what;
  }
}

}  // namespace
}  // namespace kal
