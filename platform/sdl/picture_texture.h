#pragma once
// Window pictures (JPEG, BMP, PNG) read from the data folder into textures.
#include <SDL.h>

#include <filesystem>

namespace kal {

struct PictureTexture {
  SDL_Texture* texture = nullptr;  // owned by the caller: SDL_DestroyTexture
  int width = 0;
  int height = 0;
};

// Empty when the file is missing, unreadable, or larger than any window picture can be.
PictureTexture LoadPictureTexture(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace kal
