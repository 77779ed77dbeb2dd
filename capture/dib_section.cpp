/*
 * Builds 24-bit bottom-up bitmaps, either zero-filled by Create or converted from a top-down
 * packed RGB picture by CreateFromPicture. Both calls Clear first, so a refused size leaves an
 * empty bitmap.
 */
#include "capture/dib_section.h"

#include <cstddef>

namespace kal {
namespace {

bool SideFits(int side) { return side >= 1 && side <= cDIBSection::kMaxSide; }

}  // namespace

void cDIBSection::Clear() {
  width_ = height_ = 0;
  bits_.clear();
}

bool cDIBSection::Create(int width, int height) {
  Clear();
  if (!SideFits(width) || !SideFits(height)) return false;
  width_ = width;
  height_ = height;
  // Rows are padded to four bytes: a width of 5 needs 15 bytes, padded to 16, so height 2
  // allocates 32 bytes.
  bits_.assign(static_cast<size_t>(BytesPerScanLine()) * static_cast<size_t>(height), 0);
  return true;
}

bool cDIBSection::CreateFromPicture(const ScreenPicture& picture) {
  Clear();
  if (!SideFits(picture.Width) || !SideFits(picture.Height)) return false;
  const size_t rowBytes = static_cast<size_t>(picture.Width) * 3;
  // A 2x2 picture must carry exactly 12 bytes, or nothing is allocated.
  if (picture.Rgb.size() != rowBytes * static_cast<size_t>(picture.Height)) return false;
  Create(picture.Width, picture.Height);
  const size_t stride = static_cast<size_t>(BytesPerScanLine());
  for (int y = 0; y < height_; ++y) {
    const uint8_t* from = picture.Rgb.data() + static_cast<size_t>(y) * rowBytes;
    // Source row y lands in row height-1-y, so the top row is stored last.
    uint8_t* to = bits_.data() + static_cast<size_t>(height_ - 1 - y) * stride;
    for (size_t x = 0; x < rowBytes; x += 3) {
      // Swapping bytes 0 and 2 of each pixel turns RGB into BGR.
      to[x] = from[x + 2];
      to[x + 1] = from[x + 1];
      to[x + 2] = from[x];
    }
  }
  return true;
}

}  // namespace kal
