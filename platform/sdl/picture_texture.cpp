#include "platform/sdl/picture_texture.h"

#include <memory>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace kal {
namespace {

constexpr int kMaxSide = 4096;
constexpr std::uintmax_t kMaxFileBytes = 32u << 20;

}  // namespace

PictureTexture LoadPictureTexture(SDL_Renderer* renderer, const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size == 0 || size > kMaxFileBytes || !renderer) return {};
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() != size) return {};

  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) ||
      width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    return {};
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
      stbi_image_free);
  if (!pixels) return {};

  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (!rgba) return {};
  // The software renderer copies other layouts through a slow conversion every draw.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rgba);
  if (!argb) return {};
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, argb);
  SDL_FreeSurface(argb);
  if (!texture) return {};
  return {texture, width, height};
}

}  // namespace kal
