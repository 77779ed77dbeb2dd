#include "resources/icon_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kal {
namespace {

TEST(HandIcon, Decoding) {
  // A 2 x 2, 24-bit icon: red, green / blue, white; the top-right pixel is masked out.
  auto icon = [](int bits, uint32_t width, uint32_t declaredSize) {
    std::string b;
    auto put = [&b](uint32_t v, int n) {
      for (int i = 0; i < n; ++i) b.push_back(char(v >> (8 * i)));
    };
    put(0, 2), put(1, 2), put(1, 2);                             // header, one image
    put(width, 1), put(2, 1), put(0, 1), put(0, 1), put(1, 2), put(uint32_t(bits), 2);
    put(declaredSize, 4), put(22, 4);                            // size, offset
    put(40, 4), put(width, 4), put(4, 4), put(1, 2), put(uint32_t(bits), 2);
    for (int i = 0; i < 6; ++i) put(0, 4);
    // Rows bottom-up, padded to 4 bytes: blue, white / red, green.
    put(0x0000FF, 3), put(0xFFFFFF, 3), put(0, 2);
    put(0xFF0000, 3), put(0x00FF00, 3), put(0, 2);
    put(0x00, 4), put(0x40, 4);                                  // mask, bottom-up
    return b;
  };
  const std::string good = icon(24, 2, 40 + 16 + 8);
  const IconImage image = DecodeIcon(good);
  ASSERT_EQ(image.width, 2);
  ASSERT_EQ(image.height, 2);
  const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255};
  EXPECT_EQ(image.rgba, expected);

  const std::string bad[] = {
      good.substr(0, good.size() - 1),   // mask cut short
      icon(24, 2, 4000),                 // size beyond the file
      icon(16, 2, 40 + 16 + 8),          // unsupported depth
      icon(24, 0, 40 + 16 + 8),          // no width
      std::string(good).replace(2, 1, "\x02"),  // a cursor file, not an icon
      "",
  };
  for (const std::string& bytes : bad) EXPECT_TRUE(DecodeIcon(bytes).rgba.empty());
}

}  // namespace
}  // namespace kal
