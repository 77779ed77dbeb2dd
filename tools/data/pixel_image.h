#pragma once
// A small RGB canvas for drawing the demo art and window pictures. Pure black is the
// engine's transparent colour, so drawn art never uses it; Clear() fills with it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kal::data {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kTransparent{0, 0, 0};

Rgb Mix(Rgb a, Rgb b, float t);          // t = 0 gives a, 1 gives b
Rgb Shade(Rgb c, float factor);          // factor > 1 lightens, < 1 darkens; never pure black

class Image {
 public:
  Image(int width, int height) : w_(width), h_(height), px_(size_t(width) * size_t(height)) {}
  int W() const { return w_; }
  int H() const { return h_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgb Get(int x, int y) const { return Inside(x, y) ? px_[size_t(y) * size_t(w_) + size_t(x)] : kTransparent; }
  void Set(int x, int y, Rgb c);
  void Blend(int x, int y, Rgb c, float alpha);
  void Fill(int x, int y, int w, int h, Rgb c);
  void Ellipse(float cx, float cy, float rx, float ry, Rgb c);
  void Line(int x0, int y0, int x1, int y1, Rgb c);
  // Draws `src` at (x, y), skipping its transparent pixels.
  void Paste(const Image& src, int x, int y);
  // Darkens the transparent pixels next to drawn ones: a one-pixel outline.
  void Outline(Rgb c);

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// A 24-bit bottom-up Windows bitmap file.
std::vector<uint8_t> EncodeBmp(const Image& image);

// Deterministic noise in [0, 1) from integer coordinates and a seed.
float Hash01(int x, int y, int seed);

}  // namespace kal::data
