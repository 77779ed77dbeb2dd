/*
 * Decodes the first image of an icon or cursor file into top-down RGBA. DecodeFirstImage checks
 * the 6-byte directory header and the first 16-byte entry, then bounds the image's bitmap inside
 * the file. It reads the colour rows and the one-bit transparency mask, both stored bottom-up.
 * DecodeCursor adds the hot spot from the same directory entry. Any failed check returns an empty
 * image.
 */
#include "resources/icon_image.h"

#include <algorithm>

namespace kal {
namespace {

constexpr int kMaxSide = 256;

// Reads an unsigned little-endian value of `size` bytes starting at `at`; the bytes 0x34 0x12 give
// 0x1234.
uint32_t Read(std::string_view bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | uint8_t(bytes[at + size_t(i)]);
  return value;
}

// Rows pad to 4 bytes. A 10-pixel mask row is 10 bits, rounded up to 32, so it takes 4 bytes.
size_t RowBytes(int width, int bits) { return (size_t(width) * size_t(bits) + 31) / 32 * 4; }

constexpr uint32_t kIconFile = 1, kCursorFile = 2;

IconImage DecodeFirstImage(std::string_view bytes, uint32_t kind) {
  // The directory header holds a reserved zero, the type (1 for icon, 2 for cursor) and the image
  // count, which must be nonzero.
  if (bytes.size() < 6 + 16 || Read(bytes, 0, 2) != 0 || Read(bytes, 2, 2) != kind || Read(bytes, 4, 2) == 0)
    return {};
  const uint32_t size = Read(bytes, 6 + 8, 4);
  const uint32_t offset = Read(bytes, 6 + 12, 4);
  // Written as a subtraction so that offset + size cannot wrap.
  if (offset > bytes.size() || size > bytes.size() - offset || size < 40) return {};
  const std::string_view dib = bytes.substr(offset, size);
  const uint32_t header = Read(dib, 0, 4);
  const int width = int32_t(Read(dib, 4, 4));
  const int height = int32_t(Read(dib, 8, 4)) / 2;  // colour rows, then the mask rows
  const int bits = int(Read(dib, 14, 2));
  const uint32_t compression = Read(dib, 16, 4);
  uint32_t colours = Read(dib, 32, 4);
  if (header < 40 || header > dib.size() || width <= 0 || width > kMaxSide || height <= 0 ||
      height > kMaxSide || compression != 0)
    return {};
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return {};
  // A zero colour count means the full palette of 2^bits entries; deeper images have no palette.
  if (bits <= 8 && colours == 0) colours = 1u << bits;
  if (bits > 8) colours = 0;
  if (colours > 256) return {};

  const size_t palette = header;
  const size_t pixels = palette + size_t(colours) * 4;
  const size_t colourRow = RowBytes(width, bits);
  const size_t maskRow = RowBytes(width, 1);
  const size_t mask = pixels + colourRow * size_t(height);
  // The mask rows come last, so this one check keeps every colour, palette and mask read inside
  // the bitmap.
  if (mask + maskRow * size_t(height) > dib.size()) return {};

  IconImage image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
  for (int y = 0; y < height; ++y) {
    const size_t row = pixels + colourRow * size_t(height - 1 - y);
    const size_t maskAt = mask + maskRow * size_t(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      uint8_t* out = &image.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
      uint32_t b, g, r, a = 255;
      if (bits <= 8) {
        const size_t bit = size_t(x) * size_t(bits);
        const uint32_t index = (uint8_t(dib[row + bit / 8]) >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // A single index past the palette rejects the whole image.
        if (index >= colours) return {};
        const size_t entry = palette + size_t(index) * 4;
        b = uint8_t(dib[entry]), g = uint8_t(dib[entry + 1]), r = uint8_t(dib[entry + 2]);
      } else {
        const size_t at = row + size_t(x) * size_t(bits / 8);
        b = uint8_t(dib[at]), g = uint8_t(dib[at + 1]), r = uint8_t(dib[at + 2]);
        if (bits == 32) a = uint8_t(dib[at + 3]);
      }
      // A set mask bit means transparent. 32-bit images keep their own alpha at this point.
      const bool transparent = (uint8_t(dib[maskAt + size_t(x) / 8]) >> (7 - x % 8)) & 1;
      if (bits != 32 && transparent) a = 0;
      out[0] = uint8_t(r), out[1] = uint8_t(g), out[2] = uint8_t(b), out[3] = uint8_t(a);
    }
  }
  // A 32-bit icon drawn without alpha relies on the mask alone.
  bool anyAlpha = false;
  for (size_t i = 3; i < image.rgba.size(); i += 4) anyAlpha = anyAlpha || image.rgba[i] != 0;
  if (bits == 32 && !anyAlpha) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t maskAt = mask + maskRow * size_t(height - 1 - y);
        const bool transparent = (uint8_t(dib[maskAt + size_t(x) / 8]) >> (7 - x % 8)) & 1;
        image.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] = transparent ? 0 : 255;
      }
  }
  return image;
}

}  // namespace

IconImage DecodeIcon(std::string_view bytes) { return DecodeFirstImage(bytes, kIconFile); }

IconImage DecodeCursor(std::string_view bytes) {
  IconImage image = DecodeFirstImage(bytes, kCursorFile);
  if (image.rgba.empty()) return image;
  // The directory entry keeps the hot spot where an icon keeps planes and depth.
  image.hotX = std::min(int(Read(bytes, 6 + 4, 2)), image.width - 1);
  image.hotY = std::min(int(Read(bytes, 6 + 6, 2)), image.height - 1);
  return image;
}

}  // namespace kal
