#pragma once
// Full screen as a desktop-sized window showing the 800 x 600 picture scaled; the
// display's own mode is never changed, so it is as it was when the client exits.
#include <SDL.h>

namespace kal {

// False when SDL refused (the window then stays as it was).
bool ApplyFullScreen(SDL_Window* window, SDL_Renderer* renderer, bool fullScreen);

}  // namespace kal
