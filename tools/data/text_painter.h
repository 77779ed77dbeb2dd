#pragma once
// Text on pictures with the Tahoma-metric font (falls back to DejaVu Sans).
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/pixel_image.h"

namespace kal::data {

class TextPainter {
 public:
  // Throws when neither font can be read.
  TextPainter();
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  int Width(std::string_view utf8, float pixelHeight, bool bold) const;
  // Draws with the baseline's left end at (x, baseline).
  void Draw(Image& img, std::string_view utf8, int x, int baseline, float pixelHeight, bool bold, Rgb color) const;
  // Centred on x, with a one-pixel dark shadow.
  void DrawCentered(Image& img, std::string_view utf8, int x, int baseline, float pixelHeight, bool bold, Rgb color) const;

 private:
  struct Font;
  std::vector<unsigned char> regular_, bold_;
  Font* fonts_[2];
};

}  // namespace kal::data
