#pragma once
// cDIBSection: a 24-bit device-independent bitmap. Pixels are blue, green, red; rows are
// padded to a multiple of 4 bytes and stored bottom row first.
#include <cstdint>
#include <vector>

#include "capture/screen_picture.h"

namespace kal {

class cDIBSection {
 public:
  // Larger sides are refused before anything is allocated.
  static constexpr int kMaxSide = 8192;

  // A black bitmap; false (and empty) for a size outside 1..kMaxSide.
  bool Create(int width, int height);
  // The picture converted; false when its size or byte count does not hold together.
  bool CreateFromPicture(const ScreenPicture& picture);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BytesPerScanLine() const { return (width_ * 3 + 3) & ~3; }
  uint8_t* DIBSectionBitsPtr() { return bits_.data(); }
  const uint8_t* DIBSectionBitsPtr() const { return bits_.data(); }

 private:
  void Clear();

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> bits_;
};

}  // namespace kal
