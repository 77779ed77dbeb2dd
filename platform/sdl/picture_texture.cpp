#include "platform/sdl/picture_texture.h"

#include <cstddef>
#include <memory>
#include <utility>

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

  // Turned into the texture's layout where it was decoded (ARGB8888, bytes B G R A): the
  // software renderer copies other layouts through a slow conversion every draw, and a
  // converted copy would hold a third picture in memory while the texture is made.
  unsigned char* p = pixels.get();
  for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i, p += 4) std::swap(p[0], p[2]);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return {};
  if (SDL_UpdateTexture(texture, nullptr, pixels.get(), width * 4) != 0) {
    SDL_DestroyTexture(texture);
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return {texture, width, height};
}

}  // namespace kal
