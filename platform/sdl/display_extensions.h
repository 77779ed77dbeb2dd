#pragma once
// The extensions the window's X server offers; empty on any other windowing system.
#include <SDL.h>

#include <string>
#include <vector>

namespace kal {

std::vector<std::string> DisplayExtensions(SDL_Window* window);

}  // namespace kal
