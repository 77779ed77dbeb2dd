/*
 * Tests for ViewRecorder, which queues draw calls between Begin and Finish. It sends them to the
 * device only when the frame differs from the previous one or does not cover the view.
 * CallsCoverView decides that coverage. Rectangles are x, y, width and height. kBack is the back
 * buffer, and kCache is the ground texture copied under the view. Texture creation and text
 * measuring skip the queue.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/view_recorder.h"
#include "engine_test_support.h"

namespace kal {
namespace {

constexpr TextureId kBack = 7, kCache = 8, kSprite = 9;
constexpr PixelRect kView{256, 256, 544, 416};

// Each helper builds a call with full alpha. A copy's destination keeps only x and y, and its size
// comes from the source rectangle, so 544 × 416 copied to (256, 256) matches kView exactly.
DrawCall Target(TextureId t) { return {DrawCall::Kind::Target, t, {}, {}, CopyMode::Opaque, 255, 0, {}}; }
DrawCall Copy(TextureId source, PixelRect from, int x, int y, CopyMode mode = CopyMode::Opaque) {
  return {DrawCall::Kind::Copy, source, from, {x, y, 0, 0}, mode, 255, 0, {}};
}
DrawCall Fill(PixelRect r) { return {DrawCall::Kind::Fill, 0, {}, r, CopyMode::Opaque, 255, 0, {}}; }

TEST(ViewRecorder, AViewIsCoveredWhenItsFirstDrawingPaintsAllOfIt) {
  const DrawCall cacheToView = Copy(kCache, {32, 32, 544, 416}, 256, 256);
  struct Case {
    const char* what;
    std::vector<DrawCall> calls;
    bool covered;
  };
  // The view counts as covered only when the first call drawn into the back target is an opaque
  // copy or fill spanning all of kView. Calls into other targets before it do not count, so the
  // cache can be painted first.
  const Case cases[] = {
      {"the ground cache copied under the view", {Target(kBack), cacheToView}, true},
      {"the cache drawn first, then copied", {Target(kBack), Target(kCache), Fill({0, 0, 608, 480}), Target(kBack), cacheToView}, true},
      {"the blind view's black", {Target(kBack), Fill(kView)}, true},
      {"a sprite first", {Target(kBack), Copy(kSprite, {0, 0, 32, 32}, 300, 300), cacheToView}, false},
      {"a keyed copy does not cover", {Target(kBack), Copy(kCache, {32, 32, 544, 416}, 256, 256, CopyMode::Keyed)}, false},
      {"one pixel short", {Target(kBack), Copy(kCache, {32, 32, 543, 416}, 256, 256)}, false},
      {"a fill of the view into another texture", {Target(kCache), Fill(kView)}, false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CallsCoverView(c.calls, kBack, kView), c.covered) << c.what;
}

class ViewRecorderFrames : public ::testing::Test {
 protected:
  // One frame: the ground cache under the view, then a sprite at x; true when drawn.
  bool Frame(int spriteX, bool covered = true) {
    device.copies.clear();
    recorder.Begin(device);
    recorder.SetTarget(kBack);
    if (covered) recorder.Copy(kCache, {32, 32, 544, 416}, 256, 256, CopyMode::Opaque, 255);
    recorder.Copy(kSprite, {0, 0, 32, 48}, spriteX, 300, CopyMode::Keyed, 255);
    recorder.DrawText(spriteX, 350, "Medidora", 0xFFFFFF);
    // Finish returns true when the queued frame was sent to the device.
    return recorder.Finish(kBack, kView);
  }
  test::RecordingDevice device;
  ViewRecorder recorder;
};

TEST_F(ViewRecorderFrames, DrawsOnlyWhatDiffersFromTheLastFrame) {
  struct Step {
    const char* what;
    int spriteX;
    bool covered;
    bool drawn;
  };
  const Step steps[] = {
      {"first frame", 300, true, true},
      {"the same again", 300, true, false},
      {"and again", 300, true, false},
      {"the sprite moved", 301, true, true},
      {"still there", 301, true, false},
      {"the view not covered: drawn whatever it repeats", 301, false, true},
      {"and again", 301, false, true},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(Frame(s.spriteX, s.covered), s.drawn) << s.what;
    // A drawn frame sends the cache copy and the sprite copy, or only the sprite when the view is
    // not covered. A skipped frame sends nothing.
    EXPECT_EQ(device.copies.size(), s.drawn ? (s.covered ? 2u : 1u) : 0u) << s.what;
    if (s.drawn) {
      EXPECT_EQ(device.texts.back().x, s.spriteX) << s.what;
    }
  }
  // Forget drops the remembered frame, so the next frame is drawn even if it is identical.
  recorder.Forget();
  EXPECT_TRUE(Frame(301)) << "forgotten: the back buffer was drawn elsewhere";
  EXPECT_FALSE(Frame(301));
}

TEST_F(ViewRecorderFrames, TexturesAndWidthsGoToTheDeviceAtOnce) {
  recorder.Begin(device);
  // The texture is created at once, so it can be used before Finish.
  const TextureId made = recorder.CreateTargetTexture(608, 480);
  EXPECT_NE(made, 0u);
  EXPECT_EQ(device.live.count(made), 1u);
  // Widths come from the device at once: 18 for three characters here.
  EXPECT_EQ(recorder.TextWidth("abc"), 18);
  recorder.Fill(kView, 0);
  EXPECT_TRUE(device.fills.empty()) << "drawing waits for Finish";
  recorder.Finish(kBack, kView);
  EXPECT_EQ(device.fills.size(), 1u);
}

}  // namespace
}  // namespace kal
