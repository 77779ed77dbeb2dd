// Arbitrary bytes as a bitmap or JPEG entry: splitting and decoding check every part
// against the data before copying.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "resources/bitmap_file.h"
#include "resources/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  kal::BitmapInfo info;
  std::vector<uint8_t> pixels;
  if (kal::SplitBitmapFile(bytes, info, pixels)) {
    if (info.colorCount < 0 || info.colorCount > 256) std::abort();
    if (const auto picture = kal::BitmapToPicture(info, pixels)) {
      if (picture->pixels.size() != static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height))
        std::abort();
    }
  }
  kal::PictureFromBytes(bytes, 0, size);
  return 0;
}
