/*
 * Creates the one game window and its renderer, and tears them down again. Open starts SDL and
 * picks a whole scale from the display's usable area with FitScale. It then makes the window and
 * tries an accelerated renderer only when AcceleratedPays agrees, falling back to the software
 * renderer. Close undoes whatever Open got done, so each failure path in Open calls it, and the
 * destructor calls it too. A second Close finds nothing left to free.
 */
#include "platform/sdl/game_window.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/renderer_choice.h"
#include "platform/sdl/display_extensions.h"

namespace kal {

// Each ratio is floored by integer division: 2560 x 1440 gives min(3, 2) = 2, while 640 x 480
// gives 0 and is raised to 1.
int FitScale(int displayWidth, int displayHeight) {
  return std::max(1, std::min(displayWidth / kGameWidth, displayHeight / kGameHeight));
}

bool GameWindow::AcceleratedPays() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::vector<std::string> extensions = DisplayExtensions(window_);
  const std::vector<std::string_view> names(extensions.begin(), extensions.end());
  return ChooseRendererPath(driver ? driver : "", names) == RendererPath::Accelerated;
}

bool GameWindow::Open(bool headless, std::string* error) {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  // An SDL_VIDEODRIVER of dummy already in the environment makes the run headless even without the
  // flag. Setting it on the next line makes a headless flag take effect in SDL_Init.
  headless_ = headless || (driver && std::strcmp(driver, "dummy") == 0);
  if (headless_) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  // Signals are the client's own: they end the loop in order.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  sdlStarted_ = true;

  // Headless runs, and displays whose usable area can't be read, size the window as if the display
  // were exactly 800 x 600, so the scale is 1.
  SDL_Rect usable{0, 0, kGameWidth, kGameHeight};
  if (!headless_ && SDL_GetDisplayUsableBounds(0, &usable) != 0)
    usable = {0, 0, kGameWidth, kGameHeight};
  const int scale = FitScale(usable.w, usable.h);

  window_ = SDL_CreateWindow("Kalvoria MO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kGameWidth * scale, kGameHeight * scale, SDL_WINDOW_BORDERLESS);
  if (!window_) {
    if (error) *error = SDL_GetError();
    Close();
    return false;
  }
  // Headless runs never ask for an accelerated renderer, so they always end on the software path
  // below.
  if (!headless_ && AcceleratedPays()) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) {
    // The window's own image, not an OpenGL texture, receives the software renderer's frames
    // (asking OpenGL alone would load it).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = true;
  }
  if (!renderer_) {
    if (error) *error = SDL_GetError();
    Close();
    return false;
  }
  SDL_RenderSetLogicalSize(renderer_, kGameWidth, kGameHeight);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  return true;
}

void GameWindow::Close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  sdlStarted_ = false;
}

bool GameWindow::Minimised() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace kal
