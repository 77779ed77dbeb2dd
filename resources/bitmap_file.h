#pragma once
// A Windows bitmap file split into its info header, colour table and pixel rows, the way
// the surface cache takes it, and turned into a picture.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "resources/picture.h"
#include "resources/resource_messages.h"

namespace kal {

struct BitmapInfoHeader {
  uint32_t size = 0;
  int32_t width = 0;
  int32_t height = 0;  // positive: rows stored bottom-up
  uint16_t planes = 0;
  uint16_t bitCount = 0;
  uint32_t compression = 0;  // 0 plain, 3 bit fields
  uint32_t sizeImage = 0;
  int32_t xPelsPerMeter = 0;
  int32_t yPelsPerMeter = 0;
  uint32_t colorsUsed = 0;
  uint32_t colorsImportant = 0;
};

struct RgbQuad {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
};

inline constexpr uint32_t kBitmapPlain = 0;
inline constexpr uint32_t kBitmapBitFields = 3;

struct BitmapInfo {
  BitmapInfoHeader header;
  std::array<RgbQuad, 256> colors{};
  int colorCount = 0;  // entries copied into `colors`; three masks for bit fields
};

// Splits a bitmap file held in memory. Every part (header, colour table, pixel rows) must
// lie inside `file`, except that the colour table of a bitmap of more than 8 bits per
// pixel is cut to what the file holds. The pixel rows are copied as stored, each padded
// to 4 bytes.
bool SplitBitmapFile(std::span<const uint8_t> file, BitmapInfo& info, std::vector<uint8_t>& pixels,
                     ResourceFailure* failure = nullptr);

// Bytes per stored row of the bitmap, or nothing when the sizes make no sense.
std::optional<int64_t> BitmapRowSize(const BitmapInfoHeader& header);

// A picture of a split bitmap (1, 4, 8, 16, 24 or 32 bits per pixel; plain or bit fields).
std::optional<Picture> BitmapToPicture(const BitmapInfo& info, std::span<const uint8_t> pixels);

}  // namespace kal
