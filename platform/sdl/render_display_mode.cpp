#include "platform/sdl/render_display_mode.h"

#include <algorithm>

namespace kal {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

}  // namespace

GamePlacement PlaceGame(int windowWidth, int windowHeight) {
  GamePlacement placement;
  placement.scale = std::max(1, std::min(windowWidth / kWidth, windowHeight / kHeight));
  placement.left = (windowWidth - kWidth * placement.scale) / 2;
  placement.top = (windowHeight - kHeight * placement.scale) / 2;
  return placement;
}

bool ApplyFullScreen(SDL_Window* window, SDL_Renderer* renderer, bool fullScreen) {
  if (!window) return false;
  const bool applied = SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  if (renderer) {
    SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  }
  return applied;
}

void WindowToGame(SDL_Renderer* renderer, float windowX, float windowY, float& gameX, float& gameY) {
  if (!renderer) {
    gameX = windowX;
    gameY = windowY;
    return;
  }
  SDL_RenderWindowToLogical(renderer, static_cast<int>(windowX), static_cast<int>(windowY), &gameX, &gameY);
}

}  // namespace kal
