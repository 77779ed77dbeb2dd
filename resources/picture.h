#pragma once
// A decoded image ready for a texture: 32-bit pixels 0xAARRGGBB (ARGB8888), rows from the
// top, `pitch` bytes apart.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kal {

struct Picture {
  int width = 0;
  int height = 0;
  int pitch = 0;
  std::vector<uint32_t> pixels;
};

// No picture is made larger than this many pixels.
inline constexpr int64_t kMaxPicturePixels = int64_t{16384} * 16384 / 4;

// Decodes `length` bytes from `start` of `bytes`: a bitmap file or a JPEG image. Nothing
// when the range lies outside `bytes` or the image cannot be decoded.
std::optional<Picture> PictureFromBytes(std::span<const uint8_t> bytes, size_t start, size_t length);

}  // namespace kal
