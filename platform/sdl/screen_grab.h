#pragma once
// The game window's picture read back from its renderer. Call it after the frame is drawn
// and before it is presented: after presenting, the window's pixels are undefined.
#include <SDL.h>

#include <optional>

#include "capture/screen_picture.h"

namespace kal {

// The window at game size (a scaled window is sampled back down); nothing when the
// renderer cannot read its pixels.
std::optional<ScreenPicture> GrabRendererPicture(SDL_Renderer* renderer);

}  // namespace kal
