/*
 * Parses a Windows bitmap file held in memory and converts its pixels to opaque 32-bit colour.
 * SplitBitmapFile decodes the 40-byte info header that follows the 14-byte file header. It sizes
 * the colour table and pixel rows from that header, checks each part against the file, and copies
 * them out. BitmapToPicture takes that split form, works out the channel masks once, and maps each
 * stored row to a picture row. Both rely on BitmapRowSize to reject depths and sizes they cannot
 * handle.
 */
#include "resources/bitmap_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/little_endian.h"
#include "resources/archive_format.h"

namespace kal {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kColorTableStart = kFileHeaderSize + kInfoHeaderSize;

uint16_t ReadUInt16LE(const uint8_t* p) { return LoadLittle<uint16_t>(p); }
uint32_t ReadUInt32LE(const uint8_t* p) { return LoadLittle<uint32_t>(p); }

BitmapInfoHeader DecodeInfoHeader(const uint8_t* p) {
  BitmapInfoHeader h;
  h.size = ReadUInt32LE(p);
  h.width = ReadInt32LE(p + 4);
  h.height = ReadInt32LE(p + 8);
  h.planes = ReadUInt16LE(p + 12);
  h.bitCount = ReadUInt16LE(p + 14);
  h.compression = ReadUInt32LE(p + 16);
  h.sizeImage = ReadUInt32LE(p + 20);
  h.xPelsPerMeter = ReadInt32LE(p + 24);
  h.yPelsPerMeter = ReadInt32LE(p + 28);
  h.colorsUsed = ReadUInt32LE(p + 32);
  h.colorsImportant = ReadUInt32LE(p + 36);
  return h;
}

// A negative height marks top-down rows. Widening to int64 before negating keeps INT32_MIN from
// overflowing.
int64_t RowCount(const BitmapInfoHeader& h) { return h.height < 0 ? -int64_t{h.height} : h.height; }

bool HasColorTable(const BitmapInfoHeader& h) {
  return h.bitCount < 24 || h.compression == kBitmapBitFields ||
         (h.compression != kBitmapPlain && h.bitCount == 32);
}

// Bit-field bitmaps of 16 or 32 bits carry three masks. Otherwise the count is colorsUsed, or
// 2^bitCount when that is zero (256 for 8 bits), capped at the 256 slots of BitmapInfo::colors.
int ColorTableCount(const BitmapInfoHeader& h) {
  if (!HasColorTable(h)) return 0;
  int64_t count = 0;
  if (h.compression == kBitmapBitFields && h.bitCount > 15) {
    count = 3;
  } else if (h.colorsUsed > 0) {
    count = h.colorsUsed;
  } else {
    count = int64_t{1} << h.bitCount;
  }
  return static_cast<int>(std::min<int64_t>(count, 256));
}

bool Fail(ResourceFailure* failure, const char* why) {
  if (failure) *failure = {0, why};
  return false;
}

}  // namespace

std::optional<int64_t> BitmapRowSize(const BitmapInfoHeader& h) {
  switch (h.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return std::nullopt;
  }
  if (h.width <= 0 || h.height == 0) return std::nullopt;
  // Rows pad to a 32-bit boundary. For example, 10 pixels at 24 bits is 240 bits, rounded up to
  // 256, which gives 32 bytes per row.
  return ((int64_t{h.width} * h.bitCount + 31) & ~int64_t{31}) / 8;
}

bool SplitBitmapFile(std::span<const uint8_t> file, BitmapInfo& info, std::vector<uint8_t>& pixels,
                     ResourceFailure* failure) {
  const auto size = static_cast<int64_t>(file.size());
  if (file.size() < kColorTableStart) return Fail(failure, "mapa de bits incompleto");
  const int64_t pixelStart = ReadInt32LE(file.data() + 10);
  BitmapInfo split;
  split.header = DecodeInfoHeader(file.data() + kFileHeaderSize);
  const auto rowSize = BitmapRowSize(split.header);
  if (!rowSize) return Fail(failure, "mapa de bits con medidas inválidas");
  const int64_t rows = RowCount(split.header);
  split.colorCount = ColorTableCount(split.header);
  // The number of whole four-byte quads between the end of the headers and the end of the file.
  const int64_t available = (size - static_cast<int64_t>(kColorTableStart)) / 4;
  if (split.colorCount > available) {
    // A palette must be whole; deeper bitmaps rarely carry the table the rule asks for.
    if (split.header.bitCount <= 8) return Fail(failure, "tabla de colores fuera del mapa de bits");
    split.colorCount = static_cast<int>(available);
  }
  // Dividing the remaining room by the row size, rather than multiplying rows by it, keeps the
  // check from overflowing. rowSize is at least 4 here, because width and depth are positive.
  if (pixelStart < 0 || pixelStart > size || rows > (size - pixelStart) / *rowSize)
    return Fail(failure, "píxeles fuera del mapa de bits");
  std::memcpy(split.colors.data(), file.data() + kColorTableStart, 4 * static_cast<size_t>(split.colorCount));
  const auto pixelBytes = static_cast<size_t>(*rowSize * rows);
  pixels.assign(file.begin() + pixelStart, file.begin() + pixelStart + static_cast<int64_t>(pixelBytes));
  // Both outputs are written only after every check has passed, so a failure leaves them as they
  // were.
  info = split;
  return true;
}

namespace {

struct ChannelMask {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
};

// Gives the position and width of the lowest run of set bits: 0x03E0 gives shift 5 and 5 bits.
ChannelMask MakeMask(uint32_t mask) {
  if (mask == 0) return {};
  const int shift = std::countr_zero(mask);
  return {mask, shift, std::countr_one(mask >> shift)};
}

// Scales a channel to 0..255. With 8 or more bits, the top 8 are kept; fewer bits are stretched,
// so a 5-bit 31 gives 255 and a 5-bit 16 gives 16*255/31 = 131.
uint32_t Channel(uint32_t value, const ChannelMask& m) {
  if (m.bits == 0) return 0;
  const uint32_t v = (value & m.mask) >> m.shift;
  if (m.bits >= 8) return (v >> (m.bits - 8)) & 0xFF;
  return (v & ((1u << m.bits) - 1)) * 255 / ((1u << m.bits) - 1);
}

struct PixelFormat {
  ChannelMask red, green, blue;
};

uint32_t QuadAsMask(const RgbQuad& q) {
  return uint32_t{q.blue} | uint32_t{q.green} << 8 | uint32_t{q.red} << 16 | uint32_t{q.reserved} << 24;
}

PixelFormat FormatOf(const BitmapInfo& info) {
  // For bit fields, the three masks sit in the first three colour slots, where SplitBitmapFile
  // copied them. Plain 16-bit pixels are 5-5-5, and plain 32-bit pixels use the byte layout.
  if (info.header.compression == kBitmapBitFields)
    return {MakeMask(QuadAsMask(info.colors[0])), MakeMask(QuadAsMask(info.colors[1])),
            MakeMask(QuadAsMask(info.colors[2]))};
  if (info.header.bitCount == 16) return {MakeMask(0x7C00), MakeMask(0x03E0), MakeMask(0x001F)};
  return {MakeMask(0xFF0000), MakeMask(0xFF00), MakeMask(0xFF)};
}

uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

uint32_t FromQuad(const RgbQuad& q) { return Opaque(q.red, q.green, q.blue); }

uint32_t PixelAt(const BitmapInfo& info, const PixelFormat& format, const uint8_t* row, int64_t x) {
  const int bpp = info.header.bitCount;
  // Packed indices start from the high bit of each byte. At 4 bits, x = 3 starts at bit 12, which
  // is byte 1 with shift 0, so it reads the low nibble.
  if (bpp <= 8) {
    const int64_t bit = x * bpp;
    const int shift = 8 - bpp - static_cast<int>(bit % 8);
    const uint32_t index = (row[bit / 8] >> shift) & ((1u << bpp) - 1);
    return FromQuad(info.colors[index]);
  }
  if (bpp == 24) return Opaque(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
  const uint32_t value = bpp == 16 ? ReadUInt16LE(row + 2 * x) : ReadUInt32LE(row + 4 * x);
  return Opaque(Channel(value, format.red), Channel(value, format.green), Channel(value, format.blue));
}

// Only uncompressed data and 16- or 32-bit bit fields convert; any other compression gets no
// picture.
bool CanConvert(const BitmapInfoHeader& h) {
  if (h.compression == kBitmapPlain) return true;
  return h.compression == kBitmapBitFields && (h.bitCount == 16 || h.bitCount == 32);
}

}  // namespace

std::optional<Picture> BitmapToPicture(const BitmapInfo& info, std::span<const uint8_t> pixels) {
  const auto rowSize = BitmapRowSize(info.header);
  if (!rowSize || !CanConvert(info.header)) return std::nullopt;
  const int64_t rows = RowCount(info.header);
  const int64_t width = info.header.width;
  // The pixel cap bounds the allocation, and the division checks that every row is present without
  // overflowing.
  if (width * rows > kMaxPicturePixels || static_cast<int64_t>(pixels.size()) / *rowSize < rows)
    return std::nullopt;
  Picture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(rows);
  picture.pitch = picture.width * 4;
  picture.pixels.resize(static_cast<size_t>(width * rows));
  const PixelFormat format = FormatOf(info);
  const bool bottomUp = info.header.height > 0;
  for (int64_t y = 0; y < rows; ++y) {
    // A positive height stores the bottom row first, so picture row 0 reads the last stored row.
    const uint8_t* row = pixels.data() + (bottomUp ? rows - 1 - y : y) * *rowSize;
    uint32_t* out = picture.pixels.data() + y * width;
    for (int64_t x = 0; x < width; ++x) out[x] = PixelAt(info, format, row, x);
  }
  return picture;
}

}  // namespace kal
