// The virtual-key table, the display fit, console links and window pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/sdl/game_window.h"
#include "platform/sdl/render_display_mode.h"
#include "platform/sdl/picture_texture.h"
#include "platform/sdl/virtual_keys.h"
#include "ui/ui_console_links.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

// Each pair must map in both directions: SDL key to virtual code and back to the same SDL key.
TEST(VirtualKeys, KnownKeysMapBothWays) {
  struct Case {
    SDL_Keycode sdl;
    int vk;
  };
  for (const Case& c : {Case{SDLK_a, 0x41}, Case{SDLK_z, 0x5A}, Case{SDLK_0, 0x30}, Case{SDLK_9, 0x39},
                        Case{SDLK_F1, 0x70}, Case{SDLK_F12, 0x7B}, Case{SDLK_KP_0, 0x60},
                        Case{SDLK_KP_9, 0x69}, Case{SDLK_RETURN, 0x0D}, Case{SDLK_ESCAPE, 0x1B},
                        Case{SDLK_SPACE, 0x20}, Case{SDLK_LEFT, 0x25}, Case{SDLK_DOWN, 0x28},
                        Case{SDLK_LSHIFT, 0x10}, Case{SDLK_LCTRL, 0x11}, Case{SDLK_LALT, 0x12},
                        Case{SDLK_DELETE, 0x2E}, Case{SDLK_COMMA, 0xBC}}) {
    EXPECT_EQ(SdlKeyToVirtualKey(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
    EXPECT_EQ(VirtualKeyToSdlKey(c.vk), c.sdl) << c.vk;
  }
  // Second keys of a pair share the code; the code maps back to the first.
  EXPECT_EQ(SdlKeyToVirtualKey(SDLK_RSHIFT), 0x10);
  // Keypad Enter shares the Return code, so mapping that code back yields Return, not keypad
  // Enter.
  EXPECT_EQ(SdlKeyToVirtualKey(SDLK_KP_ENTER), 0x0D);
  EXPECT_EQ(SdlKeyToVirtualKey(0xF1), 0xC0);  // ñ
  // Unknown keys give 0, and codes 0 and 0xFF have no key, so they give SDLK_UNKNOWN.
  EXPECT_EQ(SdlKeyToVirtualKey(SDLK_UNKNOWN), 0);
  EXPECT_EQ(VirtualKeyToSdlKey(0), SDLK_UNKNOWN);
  EXPECT_EQ(VirtualKeyToSdlKey(0xFF), SDLK_UNKNOWN);
}

// Walks all 256 codes: any code that has a key must map back unchanged, which forces
// VirtualKeyToSdlKey to return the first key of each shared pair.
TEST(VirtualKeys, EveryCodeWithAKeyComesBackUnchanged) {
  for (int vk = 0; vk < 256; ++vk) {
    const SDL_Keycode key = VirtualKeyToSdlKey(vk);
    if (key != SDLK_UNKNOWN) {
      EXPECT_EQ(SdlKeyToVirtualKey(key), vk) << vk;
    }
  }
}

// The scale is the largest whole factor at which 800x600 fits both ways, and never below 1. For
// 1920x1080, 1080/600 is 1.8, giving 1; for 3840x2160, min(4.8, 3.6) gives 3; 0x0 still gives 1.
TEST(GameWindowFit, LargestWholeScaleThatFits) {
  struct Case {
    int w, h, scale;
  };
  for (const Case& c : {Case{800, 600, 1}, Case{1024, 768, 1}, Case{1600, 1200, 2}, Case{1920, 1080, 1},
                        Case{2560, 1440, 2}, Case{3840, 2160, 3}, Case{640, 480, 1}, Case{0, 0, 1}})
    EXPECT_EQ(FitScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

// Full screen: the picture at the largest whole scale, centred; SDL draws it there and a
// pointer anywhere on a game pixel's block maps back to that pixel.
TEST(FullScreenPlacement, CentredAtTheLargestWholeScaleAndThePointerMapsBack) {
  struct Case {
    int w, h;
    GamePlacement expected;
  };
  // The left and top offsets centre the scaled picture: for 1366x768 at scale 1, (1366-800)/2 =
  // 283 and (768-600)/2 = 84; for 2560x1440 at scale 2 the picture is 1600x1200, so (2560-1600)/2
  // = 480 and (1440-1200)/2 = 120.
  for (const Case& c : {Case{800, 600, {1, 0, 0}}, Case{1366, 768, {1, 283, 84}}, Case{1920, 1080, {1, 560, 240}},
                        Case{2560, 1440, {2, 480, 120}}, Case{3840, 2160, {3, 720, 180}}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const GamePlacement p = PlaceGame(c.w, c.h);
    EXPECT_EQ(p.scale, c.expected.scale);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.top, c.expected.top);

    // A software renderer on an off-screen surface of the case's size stands in for the screen, so
    // SDL's own logical-size placement can be compared with PlaceGame.
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(screen, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr);
    // Logical size plus integer scale makes SDL pick a whole scale and centre the 800x600 picture,
    // the same rule PlaceGame follows.
    SDL_RenderSetLogicalSize(renderer, 800, 600);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);  // in game pixels
    float scale = 0;
    SDL_RenderGetScale(renderer, &scale, nullptr);
    EXPECT_EQ(static_cast<int>(scale), p.scale);
    // The viewport is in game pixels, so multiplying by the scale gives window pixels. At
    // 2560x1440 the viewport starts at 240, and 240*2 = 480.
    EXPECT_EQ(viewport.x * p.scale, p.left);
    EXPECT_EQ(viewport.y * p.scale, p.top);
    for (auto [gx, gy] : {std::pair{0, 0}, {399, 300}, {799, 599}}) {
      // Tries the first and last window pixel of each game pixel's block; at scale 3 these are
      // offsets 0 and 2. Both must truncate to the same game pixel.
      for (int within : {0, p.scale - 1}) {
        float x = -1, y = -1;
        WindowToGame(renderer, static_cast<float>(p.left + gx * p.scale + within),
                     static_cast<float>(p.top + gy * p.scale + within), x, y);
        EXPECT_EQ(static_cast<int>(x), gx);
        EXPECT_EQ(static_cast<int>(y), gy);
      }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
  }
}

// A file URL is refused, so opening returns false.
TEST(ConsoleLinks, OnlyPlainWebAddressesOpen) {
  // The address rules are checked in the core tests; here, that opening obeys them.
  EXPECT_FALSE(OpenConsoleLink("file:///etc/passwd"));
}

// The headless fixture supplies a real renderer through window_ and a scratch folder in folder_.
class PictureTest : public HeadlessUiTest {};

TEST_F(PictureTest, ReadsAPictureAndRefusesMissingOrBrokenFiles) {
  // A 12x7 picture of 24-bit pixels, so width and height can be checked as they come back from the
  // texture.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(surface, nullptr);
  const std::filesystem::path bmp = folder_ / "fondo.bmp";
  ASSERT_EQ(SDL_SaveBMP(surface, bmp.c_str()), 0);
  SDL_FreeSurface(surface);
  PictureTexture picture = LoadPictureTexture(window_->Renderer(), bmp);
  ASSERT_NE(picture.texture, nullptr);
  EXPECT_EQ(picture.width, 12);
  EXPECT_EQ(picture.height, 7);
  SDL_DestroyTexture(picture.texture);

  // Three failure cases: a file that does not exist, a .jpg holding a few header bytes and then
  // text, and a BMP cut to its first 40 bytes. Each must give a null texture.
  std::ofstream(folder_ / "roto.jpg", std::ios::binary) << "\xFF\xD8\xFF\xE0 not a picture";
  std::ifstream whole(bmp, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(whole)), {});
  std::ofstream(folder_ / "corto.bmp", std::ios::binary) << bytes.substr(0, 40);
  for (const char* name : {"no_existe.jpg", "roto.jpg", "corto.bmp"})
    EXPECT_EQ(LoadPictureTexture(window_->Renderer(), folder_ / name).texture, nullptr) << name;
}

// Each pixel keeps its colour and its transparency once it is a texture.
TEST_F(PictureTest, PixelsKeepTheirColoursAndAlpha) {
  // One pixel of each colour in ARGB order: opaque red, green and blue, a half-transparent white
  // and a fully transparent black, so both colour and alpha are checked.
  const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x80FFFFFFu, 0x00000000u};
  constexpr int kCount = int(std::size(colours));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCount, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  for (int i = 0; i < kCount; ++i) static_cast<uint32_t*>(surface->pixels)[i] = colours[i];
  const std::filesystem::path file = folder_ / "colores.bmp";
  ASSERT_EQ(SDL_SaveBMP(surface, file.c_str()), 0);  // a 32-bit BMP with its alpha
  SDL_FreeSurface(surface);
  PictureTexture picture = LoadPictureTexture(window_->Renderer(), file);
  ASSERT_NE(picture.texture, nullptr);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(picture.texture, &blend);
  // The loaded texture must come back set to alpha blending.
  EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);

  SDL_Renderer* renderer = window_->Renderer();
  // A 5x1 render target the size of the picture, so each texture pixel lands on exactly one target
  // pixel and can be read back.
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCount, 1);
  ASSERT_NE(target, nullptr);
  SDL_SetRenderTarget(renderer, target);
  // Without blending the copy writes texture pixels unchanged; with blending, the half and fully
  // transparent pixels would mix with what the target already held.
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);  // the pixels as they are
  SDL_RenderCopy(renderer, picture.texture, nullptr, nullptr);
  uint32_t read[kCount] = {};
  ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read, kCount * 4), 0);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  SDL_DestroyTexture(picture.texture);
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(read[i], colours[i]) << i;
}

}  // namespace
}  // namespace kal::test
