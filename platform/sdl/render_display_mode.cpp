#include "platform/sdl/render_display_mode.h"

namespace kal {

bool ApplyFullScreen(SDL_Window* window, SDL_Renderer* renderer, bool fullScreen) {
  if (!window) return false;
  if (renderer) SDL_RenderSetLogicalSize(renderer, 800, 600);
  return SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

}  // namespace kal
