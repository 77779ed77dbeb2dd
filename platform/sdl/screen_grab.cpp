/*
 * Reads the window's picture back at game size. The current target is set aside, because reading
 * pixels reads whatever target is current, and it is restored after the read whether or not the
 * read succeeded. The viewport and scale come back in logical units. Multiplying by the rounded
 * scale gives the area in output pixels, which is then sampled down.
 */
#include "platform/sdl/screen_grab.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace kal {
namespace {

// Reads an area of the window in output pixels. SDL clips the area to the viewport, so
// the buffer of the whole area is always large enough.
bool ReadOutput(SDL_Renderer* renderer, const SDL_Rect& area, std::vector<uint8_t>& rgb) {
  rgb.assign(static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 3, 0);
  return SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGB24, rgb.data(), area.w * 3) == 0;
}

}  // namespace

std::optional<ScreenPicture> GrabRendererPicture(SDL_Renderer* renderer) {
  if (!renderer) return std::nullopt;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (target) SDL_SetRenderTarget(renderer, nullptr);

  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  const int stepX = std::max(1, static_cast<int>(std::lround(scaleX)));
  const int stepY = std::max(1, static_cast<int>(std::lround(scaleY)));
  // With a 1600 x 1200 window and an 800 x 600 logical size, scale 2 gives a 1600 x 1200 read
  // area.
  const int outputWidth = viewport.w * stepX;
  const SDL_Rect area{viewport.x * stepX, viewport.y * stepY, outputWidth, viewport.h * stepY};

  std::vector<uint8_t> output;
  const bool read = viewport.w > 0 && viewport.h > 0 && ReadOutput(renderer, area, output);
  if (target) SDL_SetRenderTarget(renderer, target);
  if (!read) return std::nullopt;
  if (stepX == 1 && stepY == 1) return ScreenPicture{viewport.w, viewport.h, std::move(output)};

  ScreenPicture picture{viewport.w, viewport.h,
                        std::vector<uint8_t>(static_cast<size_t>(viewport.w) * viewport.h * 3)};
  for (int y = 0; y < viewport.h; ++y)
    for (int x = 0; x < viewport.w; ++x) {
      // This takes every stepX-th column of every stepY-th row, which is the top-left pixel of
      // each 2 x 2 block at scale 2.
      const uint8_t* from = output.data() + (static_cast<size_t>(y * stepY) * outputWidth + x * stepX) * 3;
      uint8_t* to = picture.Rgb.data() + (static_cast<size_t>(y) * viewport.w + x) * 3;
      to[0] = from[0], to[1] = from[1], to[2] = from[2];
    }
  return picture;
}

}  // namespace kal
