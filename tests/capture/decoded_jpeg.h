/*
 * Test helper that turns a saved JPEG into a DecodedJpeg and compares pixels loosely.
 * DecodeJpegFile fills the width, the height and a packed RGB buffer, At finds one pixel in that
 * buffer, and Near checks it against the expected colour.
 */
#pragma once
// Reads a JPEG file back with libjpeg-turbo: RGB, top row first.
#include <turbojpeg.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace kal::test {

struct DecodedJpeg {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  // Row y starts y * width pixels in, at 3 bytes a pixel; nothing checks bounds, so x and y must
  // lie inside the picture.
  const uint8_t* At(int x, int y) const { return rgb.data() + (static_cast<size_t>(y) * width + x) * 3; }
};

inline std::optional<DecodedJpeg> DecodeJpegFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return std::nullopt;
  tjhandle decoder = tjInitDecompress();
  DecodedJpeg out;
  int subsampling = 0, colorspace = 0;
  // The header gives the size needed to allocate the buffer before decoding; a pitch of 0 means
  // rows packed at width * 3 bytes.
  bool ok = tjDecompressHeader3(decoder, bytes.data(), bytes.size(), &out.width, &out.height,
                                &subsampling, &colorspace) == 0;
  if (ok) {
    out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
    ok = tjDecompress2(decoder, bytes.data(), bytes.size(), out.rgb.data(), out.width, 0,
                       out.height, TJPF_RGB, 0) == 0;
  }
  tjDestroy(decoder);
  if (!ok) return std::nullopt;
  return out;
}

// Within `tolerance` of each channel: JPEG keeps colours only approximately.
inline bool Near(const uint8_t* pixel, int red, int green, int blue, int tolerance = 24) {
  auto close = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  return close(pixel[0], red) && close(pixel[1], green) && close(pixel[2], blue);
}

}  // namespace kal::test
