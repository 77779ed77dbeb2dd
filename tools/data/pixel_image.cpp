/*
 * Pixel drawing on Image, where kTransparent marks an empty pixel. Mix and Shade never return that
 * value; they nudge it to {1,1,1}. Every drawing call clips through Set. EncodeBmp writes the
 * result as a 24-bit bottom-up BMP, and Hash01 gives a repeatable value from coordinates and a
 * seed.
 */
#include "tools/data/pixel_image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kal::data {

namespace {
uint8_t Channel(float v) { return uint8_t(std::clamp(int(std::lround(v)), 0, 255)); }
Rgb NotBlack(Rgb c) { return c == kTransparent ? Rgb{1, 1, 1} : c; }
}  // namespace

// Straight interpolation, where t 0 gives a and t 1 gives b. Each channel is rounded and clamped
// to 0..255.
Rgb Mix(Rgb a, Rgb b, float t) {
  return NotBlack({Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t),
                   Channel(a.b + (b.b - a.b) * t)});
}

Rgb Shade(Rgb c, float factor) {
  // A factor above 1 blends toward a warm near-white, fully at 2; 1.5 mixes halfway. Below 1,
  // every channel is scaled down.
  if (factor >= 1) return Mix(c, {255, 250, 235}, std::min(factor - 1, 1.0f));
  return NotBlack({Channel(c.r * factor), Channel(c.g * factor), Channel(c.b * factor)});
}

void Image::Set(int x, int y, Rgb c) {
  if (Inside(x, y)) px_[size_t(y) * size_t(w_) + size_t(x)] = c;
}

void Image::Blend(int x, int y, Rgb c, float alpha) {
  if (!Inside(x, y)) return;
  Rgb& p = px_[size_t(y) * size_t(w_) + size_t(x)];
  // On an empty pixel, the colour is placed as it is and alpha is ignored.
  p = p == kTransparent ? c : Mix(p, c, alpha);
}

void Image::Fill(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Image::Ellipse(float cx, float cy, float rx, float ry, Rgb c) {
  // The scan box reaches one pixel beyond each radius. A pixel is set when its centre lies inside
  // the ellipse.
  for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
    for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) Set(x, y, c);
    }
}

// Bresenham's line with one shared error term. Both end points are drawn, and the loop stops only
// on reaching the exact end point.
void Image::Line(int x0, int y0, int x1, int y1, Rgb c) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Image::Paste(const Image& src, int x, int y) {
  for (int j = 0; j < src.H(); ++j)
    for (int i = 0; i < src.W(); ++i)
      if (src.Get(i, j) != kTransparent) Set(x + i, y + j, src.Get(i, j));
}

void Image::Outline(Rgb c) {
  // Neighbours are read from a snapshot, so pixels set during this pass do not spread the outline.
  // The result is a one-pixel, four-neighbour border just outside each shape.
  const std::vector<Rgb> before = px_;
  auto drawn = [&](int x, int y) {
    return Inside(x, y) && before[size_t(y) * size_t(w_) + size_t(x)] != kTransparent;
  };
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (!drawn(x, y) && (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1)))
        Set(x, y, c);
}

std::vector<uint8_t> EncodeBmp(const Image& image) {
  // Rows are padded to a multiple of 4 bytes; a width of 5 gives 15 bytes, padded to 16.
  const uint32_t rowSize = (uint32_t(image.W()) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowSize * uint32_t(image.H());
  std::vector<uint8_t> out;
  auto u16 = [&](uint32_t v) { out.push_back(uint8_t(v)); out.push_back(uint8_t(v >> 8)); };
  auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  out.push_back('B');
  out.push_back('M');
  // The file size is the 54-byte header plus the pixel bytes. The 2835 pixels per metre fields are
  // fixed.
  u32(54 + pixelBytes);
  u32(0);
  u32(54);
  u32(40);
  u32(uint32_t(image.W()));
  u32(uint32_t(image.H()));
  u16(1);
  u16(24);
  u32(0);
  u32(pixelBytes);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  // The height is stored as positive, so rows go bottom row first, each pixel as blue, green, red.
  for (int y = image.H() - 1; y >= 0; --y) {
    for (int x = 0; x < image.W(); ++x) {
      const Rgb c = image.Get(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    out.insert(out.end(), rowSize - uint32_t(image.W()) * 3, 0);
  }
  return out;
}

float Hash01(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits divided by 2^24 keep the result in [0, 1).
  return float(h & 0xFFFFFF) / float(0x1000000);
}

}  // namespace kal::data
