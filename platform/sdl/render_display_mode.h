#pragma once
// Full screen as a desktop-sized window showing the 800 x 600 picture at the largest whole
// scale that fits, centred on black, pixels kept crisp (nearest-neighbour); the display's
// own mode is never changed, so it is as it was when the client exits.
#include <SDL.h>

namespace kal {

// Where the 800 x 600 picture lands in a window of the given size.
struct GamePlacement {
  int scale = 1;
  int left = 0, top = 0;  // window pixels
};
GamePlacement PlaceGame(int windowWidth, int windowHeight);

// False when SDL refused (the window then stays as it was).
bool ApplyFullScreen(SDL_Window* window, SDL_Renderer* renderer, bool fullScreen);

// A pointer position in window pixels as the game pixel under it, by the placement the
// renderer's logical size gives the picture (PlaceGame of its output size).
void WindowToGame(SDL_Renderer* renderer, float windowX, float windowY, float& gameX, float& gameY);

}  // namespace kal
