/*
 * Turns a slice of a byte buffer into a Picture by looking at its first bytes: a bitmap file
 * starts with "BM" and a JPEG with FF D8 FF. Anything else yields nothing. Bitmaps go through the
 * bitmap file splitter and converter. JPEGs are decoded with TurboJPEG straight into the picture's
 * pixel buffer as BGRA.
 */
#include <turbojpeg.h>

#include <bit>
#include <memory>

#include "resources/bitmap_file.h"
#include "resources/picture.h"

namespace kal {
namespace {

bool IsBitmap(std::span<const uint8_t> image) {
  return image.size() >= 2 && image[0] == 'B' && image[1] == 'M';
}

bool IsJpeg(std::span<const uint8_t> image) {
  return image.size() >= 3 && image[0] == 0xFF && image[1] == 0xD8 && image[2] == 0xFF;
}

std::optional<Picture> DecodeBitmap(std::span<const uint8_t> image) {
  BitmapInfo info;
  std::vector<uint8_t> pixels;
  if (!SplitBitmapFile(image, info, pixels)) return std::nullopt;
  return BitmapToPicture(info, pixels);
}

std::optional<Picture> DecodeJpeg(std::span<const uint8_t> image) {
  // The handle is destroyed by tjDestroy on every return path.
  const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
  if (!decoder) return std::nullopt;
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  // The TurboJPEG calls take a non-const pointer, so the read-only span is cast for them.
  auto* data = const_cast<unsigned char*>(image.data());
  const auto size = static_cast<unsigned long>(image.size());
  // The header is read before anything is allocated. The pixel count is computed in 64 bits, so
  // large dimensions are not multiplied in int. 8192×8192 equals kMaxPicturePixels exactly and is
  // accepted; 8193×8192 is refused.
  if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling, &colorspace) != 0 ||
      width <= 0 || height <= 0 || int64_t{width} * height > kMaxPicturePixels)
    return std::nullopt;
  Picture picture;
  picture.width = width;
  picture.height = height;
  // Four bytes per pixel, with rows packed with no padding.
  picture.pitch = width * 4;
  picture.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // BGRA bytes are 0xAARRGGBB words on a little-endian machine.
  static_assert(std::endian::native == std::endian::little);
  if (tjDecompress2(decoder.get(), data, size, reinterpret_cast<unsigned char*>(picture.pixels.data()), width,
                    picture.pitch, height, TJPF_BGRA, 0) != 0)
    return std::nullopt;
  return picture;
}

}  // namespace

std::optional<Picture> PictureFromBytes(std::span<const uint8_t> bytes, size_t start, size_t length) {
  // Written so that start + length is never computed, so a huge length cannot overflow past the
  // check.
  if (start > bytes.size() || length > bytes.size() - start) return std::nullopt;
  const auto image = bytes.subspan(start, length);
  if (IsBitmap(image)) return DecodeBitmap(image);
  if (IsJpeg(image)) return DecodeJpeg(image);
  return std::nullopt;
}

}  // namespace kal
