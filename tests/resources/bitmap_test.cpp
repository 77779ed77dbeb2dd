/*
 * Tests splitting bitmap files into header and pixel bytes, and turning bitmap or JPEG bytes into
 * a picture of 32-bit ARGB pixels. Files come from the fixture's MakeBitmap: a 54-byte header, the
 * given colour table, then the given rows. Because of that layout the cases can corrupt single
 * fields at fixed offsets: pixel offset at 10, width at 18, height at 22 and bit depth at 28.
 * SplitBitmapFile must leave its outputs untouched when it refuses a file. PictureFromBytes
 * decodes a sub-range of a buffer and gives an empty result for anything it cannot decode.
 */
#include <turbojpeg.h>

#include "resource_fixture.h"
#include "resources/bitmap_file.h"
#include "resources/picture.h"

namespace kal::test {
namespace {

TEST(SplitBitmap, ColourTableFollowsBitDepthAndCompression) {
  struct Case {
    const char* what;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t colorsUsed;
    int colorCount;
  };
  // Depths up to 8 with no count get a full table of 2^bits colours, a count above 256 is cut to
  // 256, direct colour has no table, and compression 3 counts its three masks.
  const Case cases[] = {
      {"8 bits, no count", 8, 0, 0, 256}, {"4 bits, no count", 4, 0, 0, 16}, {"1 bit", 1, 0, 0, 2},
      {"8 bits, 5 used", 8, 0, 5, 5},     {"24 bits", 24, 0, 0, 0},         {"32 bits", 32, 0, 0, 0},
      {"16 bits, masks", 16, 3, 0, 3},    {"32 bits, masks", 32, 3, 0, 3},  {"8 bits, 300 used", 8, 0, 300, 256},
  };
  for (const Case& c : cases) {
    // There are always 1024 table bytes of 0x11 before the 0x22 rows, so pixels coming out all
    // 0x22 show that the split starts at the stored pixel offset.
    const Bytes table(4 * 256, 0x11);
    // Each row is padded to 4 bytes: width 4 at 8 bits gives (32 + 31) / 32 * 4 = 4 bytes, and at
    // 24 bits (96 + 31) / 32 * 4 = 12.
    const Bytes file = MakeBitmap(4, -2, c.bitCount, table, Bytes(2 * ((4 * c.bitCount + 31) / 32 * 4), 0x22),
                                  c.compression, c.colorsUsed);
    BitmapInfo info;
    Bytes pixels;
    ASSERT_TRUE(SplitBitmapFile(file, info, pixels)) << c.what;
    EXPECT_EQ(info.colorCount, c.colorCount) << c.what;
    EXPECT_EQ(info.header.height, -2);
    EXPECT_EQ(pixels, Bytes(pixels.size(), 0x22)) << c.what;
  }
}

TEST(SplitBitmap, PartsOutsideTheFileAreRefused) {
  // Three 24-bit pixels are 9 bytes, padded to 12 per row, for two rows.
  const Bytes good = MakeBitmap(3, 2, 24, {}, Bytes(2 * 12, 7));
  struct Case {
    const char* what;
    size_t at;     // where to write
    int32_t value;
    size_t size;   // resize the file to this when non-zero
  };
  const Case cases[] = {
      {"last row cut", 0, 0, good.size() - 1},
      {"header cut", 0, 0, 50},
      {"pixel offset past the end", 10, 1 << 20, 0},
      {"negative pixel offset", 10, -1, 0},
      {"taller than the data", 22, 3, 0},
      {"huge height", 22, INT32_MIN, 0},
      {"huge width", 18, INT32_MAX, 0},
      {"zero width", 18, 0, 0},
      {"unknown bit depth", 28, 7, 0},
      {"colour table past the end", 28, 8, 0},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    if (c.size) {
      bad.resize(c.size);
    } else if (c.at == 28) {
      bad[28] = static_cast<uint8_t>(c.value);
    } else {
      PutInt32(bad, c.at, c.value);
    }
    BitmapInfo info;
    info.header.width = 99;
    // Sentinel values prove that a refused file leaves both outputs as they were.
    Bytes pixels{1};
    EXPECT_FALSE(SplitBitmapFile(bad, info, pixels)) << c.what;
    EXPECT_EQ(info.header.width, 99) << c.what;
    EXPECT_EQ(pixels, Bytes{1}) << c.what;
  }
}

uint32_t Argb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

TEST(BitmapPicture, RowsComeOutTopDownInEveryDepth) {
  struct Case {
    const char* what;
    Bytes file;
    std::vector<uint32_t> expected;  // 2 x 2, top row first
  };
  const Bytes palette = {0, 0, 255, 0, 0, 255, 0, 0};  // red, green (BGR0)
  // Rows of width 2 are padded to 4 bytes, and pitch 8 is 2 pixels of 4 bytes. In the bottom-up
  // file the first stored row, red then green, becomes the bottom row. At 4 bits the first pixel
  // is the high nibble, and at 1 bit it is the top bit, so 0x40 gives index 0 then 1. The 5-6-5
  // case passes its masks with compression 3, while 5-5-5 uses default masks; its blue 16 of 31
  // expects 131, which is 16 * 255 / 31 rounded down.
  const Case cases[] = {
      {"24 bits bottom-up", MakeBitmap(2, 2, 24, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0}),
       {Argb(0, 0, 255), Argb(0, 0, 0), Argb(255, 0, 0), Argb(0, 255, 0)}},
      {"24 bits top-down", MakeBitmap(2, -2, 24, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0}),
       {Argb(255, 0, 0), Argb(0, 255, 0), Argb(0, 0, 255), Argb(0, 0, 0)}},
      {"8 bits", MakeBitmap(2, -2, 8, palette, {0, 1, 0, 0, 1, 1, 0, 0}, 0, 2),
       {Argb(255, 0, 0), Argb(0, 255, 0), Argb(0, 255, 0), Argb(0, 255, 0)}},
      {"4 bits", MakeBitmap(2, -2, 4, palette, {0x01, 0, 0, 0, 0x10, 0, 0, 0}, 0, 2),
       {Argb(255, 0, 0), Argb(0, 255, 0), Argb(0, 255, 0), Argb(255, 0, 0)}},
      {"1 bit", MakeBitmap(2, -2, 1, palette, {0x40, 0, 0, 0, 0x80, 0, 0, 0}),
       {Argb(255, 0, 0), Argb(0, 255, 0), Argb(0, 255, 0), Argb(255, 0, 0)}},
      {"16 bits 5-6-5", MakeBitmap(2, -2, 16, {0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0},
                                   {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF}, 3),
       {Argb(255, 0, 0), Argb(0, 255, 0), Argb(0, 0, 255), Argb(255, 255, 255)}},
      {"16 bits 5-5-5", MakeBitmap(2, -2, 16, {}, {0x00, 0x7C, 0xE0, 0x03, 0x10, 0x00, 0x00, 0x00}),
       {Argb(255, 0, 0), Argb(0, 255, 0), Argb(0, 0, 131), Argb(0, 0, 0)}},
      {"32 bits", MakeBitmap(2, -2, 32, {}, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0}),
       {Argb(3, 2, 1), Argb(6, 5, 4), Argb(9, 8, 7), Argb(12, 11, 10)}},
  };
  for (const Case& c : cases) {
    const auto picture = PictureFromBytes(c.file, 0, c.file.size());
    ASSERT_TRUE(picture) << c.what;
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->pitch, 8);
    EXPECT_EQ(picture->pixels, c.expected) << c.what;
  }
}

TEST(PictureFromBytes, DecodesAJpegFromTheMiddleOfABuffer) {
  std::vector<uint8_t> rgb(16 * 8 * 3);
  // Only the red byte of each RGB triple is set.
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 200;  // red
  tjhandle encoder = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long jpegSize = 0;
  // A pitch of 0 lets the library use 16 * 3 bytes per row; 4:4:4 sampling at quality 95 keeps the
  // red close to 200.
  ASSERT_EQ(tjCompress2(encoder, rgb.data(), 16, 0, 8, TJPF_RGB, &jpeg, &jpegSize, TJSAMP_444, 95, 0), 0);
  // Three filler bytes before the JPEG and one after check that only the given range is decoded.
  Bytes buffer{9, 9, 9};
  buffer.insert(buffer.end(), jpeg, jpeg + jpegSize);
  tjFree(jpeg);
  tjDestroy(encoder);
  buffer.push_back(9);
  const auto picture = PictureFromBytes(buffer, 3, jpegSize);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 16);
  EXPECT_EQ(picture->height, 8);
  // Index 20 is row 1, column 4; lossy coding allows a tolerance of 4 on each channel, and alpha
  // is forced to 0xFF.
  const uint32_t pixel = picture->pixels[20];
  EXPECT_EQ(pixel >> 24, 0xFFu);
  EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), 200, 4);
  EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0, 4);
}

TEST(PictureFromBytes, RangesOutsideTheBufferAndUnknownDataGiveNothing) {
  const Bytes bitmap = MakeBitmap(1, 1, 24, {}, {1, 2, 3, 0});
  EXPECT_TRUE(PictureFromBytes(bitmap, 0, bitmap.size()));
  // Offset 1 with the full length runs one byte past the end.
  EXPECT_FALSE(PictureFromBytes(bitmap, 1, bitmap.size()));
  // An offset past the end is refused even with length 0.
  EXPECT_FALSE(PictureFromBytes(bitmap, bitmap.size() + 1, 0));
  EXPECT_FALSE(PictureFromBytes(bitmap, 0, SIZE_MAX));
  const Bytes junk = BytesOf("GIF89a no soportado");
  EXPECT_FALSE(PictureFromBytes(junk, 0, junk.size()));
  // A JPEG start that stops after six bytes.
  const Bytes badJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0};
  EXPECT_FALSE(PictureFromBytes(badJpeg, 0, badJpeg.size()));
}

}  // namespace
}  // namespace kal::test
