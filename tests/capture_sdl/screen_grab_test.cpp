// The window's picture read back at the moment the client takes it: the frame complete,
// not yet presented.
#include <optional>

#include "capture/capture_screen.h"
#include "core/console.h"
#include "platform/sdl/screen_grab.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

// Fixture on top of the headless UI test. TearDown clears the screen grabber before the base
// teardown, so the grabber that ACaptureFromTheFrameWritesItsFile installs is not left in place
// for later tests.
class ScreenGrabTest : public HeadlessUiTest {
 protected:
  void TearDown() override {
    SetScreenGrabber(nullptr);
    HeadlessUiTest::TearDown();
  }

  // Black window, a red block at the top left and a green one at the bottom right.
  static void DrawBlocks() {
    // The render target is set back to the window first, so the blocks land in the window even if
    // a texture was left as the target. In the 800×600 window the red block covers x 0–99, y 0–49
    // and the green one covers x 700–799, y 550–599.
    SDL_Renderer* r = window_->Renderer();
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect topLeft{0, 0, 100, 50}, bottomRight{700, 550, 100, 50};
    SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
    SDL_RenderFillRect(r, &topLeft);
    SDL_SetRenderDrawColor(r, 0, 255, 0, 255);
    SDL_RenderFillRect(r, &bottomRight);
  }

  // Rgb is packed at 3 bytes a pixel, row after row of Width pixels. For (799, 599) at width 800
  // the offset is (599·800 + 799)·3 = 1439997, which is the last three of the 1440000 bytes. y is
  // widened before the multiply so the product is computed in size_t and not in int.
  static void ExpectPixel(const ScreenPicture& p, int x, int y, uint8_t red, uint8_t green, uint8_t blue) {
    const uint8_t* px = p.Rgb.data() + (static_cast<size_t>(y) * p.Width + x) * 3;
    EXPECT_EQ(px[0], red) << x << "," << y;
    EXPECT_EQ(px[1], green) << x << "," << y;
    EXPECT_EQ(px[2], blue) << x << "," << y;
  }
};

// The grab sits between DrawUiFrame and PresentUiFrame, so it reads the finished frame before it
// is shown. (99, 49) is the last red pixel, (100, 10) is the first black one beside it, and (799,
// 599) is the window's last pixel, inside the green block.
TEST_F(ScreenGrabTest, ReadsTheDrawnFrameJustBeforePresent) {
  DrawBlocks();
  ASSERT_TRUE(DrawUiFrame(true));  // the engine drew the frame: the UI goes over it
  const std::optional<ScreenPicture> grabbed = GrabRendererPicture(window_->Renderer());
  PresentUiFrame();
  ASSERT_TRUE(grabbed);
  ASSERT_EQ(grabbed->Width, 800);
  ASSERT_EQ(grabbed->Height, 600);
  ASSERT_EQ(grabbed->Rgb.size(), 800u * 600u * 3u);
  ExpectPixel(*grabbed, 10, 10, 255, 0, 0);
  ExpectPixel(*grabbed, 99, 49, 255, 0, 0);
  ExpectPixel(*grabbed, 100, 10, 0, 0, 0);
  ExpectPixel(*grabbed, 799, 599, 0, 255, 0);
  ExpectPixel(*grabbed, 400, 300, 0, 0, 0);
}

// A 64×64 texture is the target during the grab. The picture still has the window's width of 800
// and its red block, and the texture is still the target afterwards. A null renderer gives an
// empty optional.
TEST_F(ScreenGrabTest, ReadsTheWindowWhileATextureIsTheTargetAndLeavesTheTarget) {
  DrawBlocks();
  SDL_Renderer* r = window_->Renderer();
  SDL_Texture* texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 64, 64);
  ASSERT_NE(texture, nullptr);
  SDL_SetRenderTarget(r, texture);
  const std::optional<ScreenPicture> grabbed = GrabRendererPicture(r);
  EXPECT_EQ(SDL_GetRenderTarget(r), texture);
  SDL_SetRenderTarget(r, nullptr);
  SDL_DestroyTexture(texture);
  ASSERT_TRUE(grabbed);
  ASSERT_EQ(grabbed->Width, 800);
  ExpectPixel(*grabbed, 10, 10, 255, 0, 0);
  EXPECT_FALSE(GrabRendererPicture(nullptr));
}

// CaptureScreen takes its picture through the installed grabber and its file name from the fixed
// time source, so the expected name is known. The console is cleared first so that its text equals
// the capture message alone. The time source is reset after the capture.
TEST_F(ScreenGrabTest, ACaptureFromTheFrameWritesItsFile) {
  SetScreenGrabber([] { return GrabRendererPicture(window_->Renderer()); });
  SetCaptureTimeSource([] {
    std::tm t{};
    t.tm_mday = 5, t.tm_mon = 2, t.tm_year = 126, t.tm_hour = 14, t.tm_min = 7, t.tm_sec = 9;
    return t;
  });
  MainConsole().Clear();
  DrawBlocks();
  ASSERT_TRUE(DrawUiFrame(true));
  CaptureScreen();
  PresentUiFrame();
  SetCaptureTimeSource(nullptr);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "Screenshots" / "05-03-2026 14-07-09.jpg"));
  EXPECT_EQ(MainConsole().Text(), "Screen Capturada!");
}

}  // namespace
}  // namespace kal::test
