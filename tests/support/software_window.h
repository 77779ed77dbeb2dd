#pragma once
// An 800 x 600 window in memory drawn by SDL's software renderer, for tests that compare
// the engine's pixels without a display.
#include <SDL.h>

#include <memory>

#include "platform/sdl/render_device.h"

namespace kal::test {

struct SoftwareWindow {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDrawDevice> device;

  bool Open() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer) device = std::make_unique<SdlDrawDevice>(renderer);
    return device != nullptr;
  }
  // The device's textures go before the renderer, the renderer before its surface.
  void Close() {
    device.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
  }
  ~SoftwareWindow() { Close(); }
};

}  // namespace kal::test
