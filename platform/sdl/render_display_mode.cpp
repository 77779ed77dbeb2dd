/*
 * Maps between the window and the 800 x 600 game picture the same way the renderer's logical size
 * places it: at the largest whole scale, centred.
 */
#include "platform/sdl/render_display_mode.h"

#include <algorithm>
#include <cmath>

namespace kal {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

}  // namespace

GamePlacement PlaceGame(int windowWidth, int windowHeight) {
  GamePlacement placement;
  placement.scale = std::max(1, std::min(windowWidth / kWidth, windowHeight / kHeight));
  // 1920 x 1080 gives scale 1, left 560, top 240; a window smaller than the picture gives negative
  // offsets.
  placement.left = (windowWidth - kWidth * placement.scale) / 2;
  placement.top = (windowHeight - kHeight * placement.scale) / 2;
  return placement;
}

bool ApplyFullScreen(SDL_Window* window, SDL_Renderer* renderer, bool fullScreen) {
  if (!window) return false;
  const bool applied = SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  if (renderer) {
    // The logical size and integer scale are set again after the switch, whether or not it
    // succeeded.
    SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  }
  return applied;
}

void WindowToGame(SDL_Renderer* renderer, float windowX, float windowY, float& gameX, float& gameY) {
  int width = kWidth, height = kHeight;
  if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
  const GamePlacement placement = PlaceGame(width, height);
  // Flooring maps points left of or above the picture to negative game pixels; at scale 2 and left
  // 160, x 161 gives 0.
  gameX = std::floor((windowX - static_cast<float>(placement.left)) / static_cast<float>(placement.scale));
  gameY = std::floor((windowY - static_cast<float>(placement.top)) / static_cast<float>(placement.scale));
}

}  // namespace kal
