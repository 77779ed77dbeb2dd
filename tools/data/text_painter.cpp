/*
 * Renders UTF-8 text onto Images with stb_truetype. The constructor reads a regular and a bold
 * font file and initialises a Font for each. Width and Draw step through code points with the same
 * advance-plus-kerning sums, so measured and drawn widths agree, and DrawCentered uses Width to
 * place a shadowed string.
 */
#include "tools/data/text_painter.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/text_encoding.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace kal::data {

struct TextPainter::Font {
  stbtt_fontinfo info;
};

namespace {

// Returns the bytes of the first path that opens, and throws when none does.
std::vector<unsigned char> ReadFirst(std::initializer_list<const char*> paths) {
  for (const char* path : paths) {
    std::ifstream in(path, std::ios::binary);
    if (in) return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  throw std::runtime_error("no font: install fonts-wine (tahoma.ttf)");
}

}  // namespace

// regular_ and bold_ are declared before fonts_, so the byte buffers exist before the fonts are
// initialised on them. stb keeps reading glyphs from those buffers, so they must live as long as
// the painter.
TextPainter::TextPainter()
    : regular_(ReadFirst({"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})),
      bold_(ReadFirst({"/usr/share/wine/fonts/tahomabd.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})),
      fonts_{new Font, new Font} {
  if (!stbtt_InitFont(&fonts_[0]->info, regular_.data(), stbtt_GetFontOffsetForIndex(regular_.data(), 0)) ||
      !stbtt_InitFont(&fonts_[1]->info, bold_.data(), stbtt_GetFontOffsetForIndex(bold_.data(), 0))) {
    // A constructor that throws never runs the destructor, so both Fonts are freed here.
    delete fonts_[0];
    delete fonts_[1];
    throw std::runtime_error("unreadable font");
  }
}

TextPainter::~TextPainter() {
  delete fonts_[0];
  delete fonts_[1];
}

int TextPainter::Width(std::string_view utf8, float pixelHeight, bool bold) const {
  // The bool indexes the array: false picks the regular font, true the bold.
  const stbtt_fontinfo& f = fonts_[bold]->info;
  const float scale = stbtt_ScaleForPixelHeight(&f, pixelHeight);
  const std::u32string text = Utf8ToCodePoints(utf8);
  float x = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int advance, lsb;
    stbtt_GetCodepointHMetrics(&f, int(text[i]), &advance, &lsb);
    x += float(advance) * scale;
    if (i + 1 < text.size()) x += float(stbtt_GetCodepointKernAdvance(&f, int(text[i]), int(text[i + 1]))) * scale;
  }
  return int(x + 0.5f);
}

void TextPainter::Draw(Image& img, std::string_view utf8, int x, int baseline, float pixelHeight, bool bold, Rgb color) const {
  const stbtt_fontinfo& f = fonts_[bold]->info;
  const float scale = stbtt_ScaleForPixelHeight(&f, pixelHeight);
  const std::u32string text = Utf8ToCodePoints(utf8);
  float pen = float(x);
  for (size_t i = 0; i < text.size(); ++i) {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // Passing the pen's fractional part as a sub-pixel shift keeps fractional spacing while each
    // bitmap lands on whole pixels.
    unsigned char* glyph = stbtt_GetCodepointBitmapSubpixel(&f, scale, scale, pen - float(int(pen)), 0, int(text[i]), &w, &h, &xoff, &yoff);
    for (int j = 0; j < h; ++j)
      for (int k = 0; k < w; ++k) {
        const float a = float(glyph[j * w + k]) / 255;
        // Glyph coverage becomes the blend alpha. Pixels with zero coverage are skipped.
        if (a > 0) img.Blend(int(pen) + xoff + k, baseline + yoff + j, color, a);
      }
    stbtt_FreeBitmap(glyph, nullptr);
    int advance, lsb;
    stbtt_GetCodepointHMetrics(&f, int(text[i]), &advance, &lsb);
    pen += float(advance) * scale;
    if (i + 1 < text.size()) pen += float(stbtt_GetCodepointKernAdvance(&f, int(text[i]), int(text[i + 1]))) * scale;
  }
}

void TextPainter::DrawCentered(Image& img, std::string_view utf8, int x, int baseline, float pixelHeight, bool bold, Rgb color) const {
  // Integer halving: a width of 51 puts the left edge 25 px left of x.
  const int left = x - Width(utf8, pixelHeight, bold) / 2;
  // The shadow is drawn first, one pixel down and right, so the coloured text covers it.
  Draw(img, utf8, left + 1, baseline + 1, pixelHeight, bold, {16, 10, 8});
  Draw(img, utf8, left, baseline, pixelHeight, bold, color);
}

}  // namespace kal::data
