/*
 * Builds the world-view font. It reads the first non-empty font file on the list and rasterises
 * every character a Windows-1252 byte can give with stb_truetype. The glyphs are packed into one
 * white texture whose alpha is the coverage. glyphs_ holds one entry per character in code-point
 * order, which Find's binary search relies on. Draw tints the atlas to the colour and copies
 * glyphs, and Width sums the same advances Draw moves by.
 */
#include "platform/sdl/render_font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "core/text_encoding.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace kal {

namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/fonts/truetype/wine/tahomabd.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
constexpr int kAtlasWidth = 512;

std::vector<unsigned char> ReadFontFile() {
  for (const char* path : kFontFiles) {
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (!bytes.empty()) return bytes;
  }
  return {};
}

// Every character a Windows-1252 text can hold.
std::vector<char32_t> GameCharacters() {
  std::vector<char32_t> chars;
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    if (byte == 0x7F) continue;
    // Each byte is converted as a one-character Windows-1252 text; a byte that yields no code
    // point adds nothing.
    const std::u32string cp = Utf8ToCodePoints(Cp1252ToUtf8(std::string(1, char(byte))));
    if (!cp.empty()) chars.push_back(cp[0]);
  }
  // The list is sorted and deduplicated because Load appends glyphs in this order and Find
  // searches them by binary search.
  std::sort(chars.begin(), chars.end());
  chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
  return chars;
}

}  // namespace

RenderFont::~RenderFont() { Release(); }

void RenderFont::Release() {
  if (atlas_) SDL_DestroyTexture(atlas_);
  atlas_ = nullptr;
  glyphs_.clear();
}

bool RenderFont::Load(SDL_Renderer* renderer, float pixelHeight) {
  // Release runs first, so a second Load does not append a second set of glyphs behind the first.
  Release();
  renderer_ = renderer;
  const std::vector<unsigned char> file = ReadFontFile();
  stbtt_fontinfo font;
  if (file.empty() || !stbtt_InitFont(&font, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0)))
    return false;
  const float scale = stbtt_ScaleForMappingEmToPixels(&font, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  ascent_ = int(std::lround(ascent * scale));
  // Descent is negative, so ascent minus descent is the full height from the top of the tallest
  // glyph to the bottom of the lowest.
  lineHeight_ = int(std::lround((ascent - descent) * scale));

  // Shelf packing into one 32-bit atlas: white pixels whose alpha is the coverage.
  std::vector<uint32_t> pixels;
  int penX = 0, penY = 0, shelf = 0;
  const int rowHeight = lineHeight_ + 2;
  int atlasHeight = rowHeight;
  pixels.assign(size_t(kAtlasWidth) * size_t(atlasHeight), 0);
  for (char32_t cp : GameCharacters()) {
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font, int(cp), &advance, &bearing);
    glyph.advance = int(std::lround(advance * scale));
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&font, int(cp), scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // A glyph with an empty box, such as the space, or one too wide for the atlas, still gets an
    // entry with its advance but no pixels.
    if (w > 0 && h > 0 && w < kAtlasWidth) {
      // Glyphs sit one pixel apart. When the next would pass the right edge, the pen drops by the
      // tallest glyph on the shelf plus one, or by a row height if that is larger.
      if (penX + w + 1 > kAtlasWidth) {
        penX = 0;
        penY += std::max(shelf, rowHeight);
        shelf = 0;
      }
      if (penY + h > atlasHeight) {
        atlasHeight = penY + std::max(h, rowHeight);
        // resize zero-fills the new rows, so unused atlas area stays transparent.
        pixels.resize(size_t(kAtlasWidth) * size_t(atlasHeight), 0);
      }
      std::vector<unsigned char> coverage(size_t(w) * size_t(h));
      stbtt_MakeCodepointBitmap(&font, coverage.data(), w, h, w, scale, scale, int(cp));
      for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
          // Slightly heavier coverage keeps small bold text legible over busy ground.
          const int a = std::min(255, coverage[size_t(row * w + col)] * 3 / 2);
          // Coverage 100 becomes 150, and anything from 170 up saturates at 255.
          pixels[size_t(penY + row) * kAtlasWidth + size_t(penX + col)] =
              (uint32_t(a) << 24) | 0xFFFFFF;
        }
      glyph.atlas = {penX, penY, w, h};
      glyph.offsetX = x0;
      // y0 is negative above the baseline, so with ascent_ 10 and y0 -8 the glyph's top lands 2
      // pixels below y.
      glyph.offsetY = ascent_ + y0;
      penX += w + 1;
      shelf = std::max(shelf, h + 1);
    }
    glyphs_.emplace_back(cp, glyph);
  }
  atlas_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                             kAtlasWidth, atlasHeight);
  if (!atlas_) return false;
  SDL_UpdateTexture(atlas_, nullptr, pixels.data(), kAtlasWidth * 4);
  SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
  return true;
}

const RenderFont::Glyph* RenderFont::Find(char32_t codePoint) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codePoint,
                             [](const auto& entry, char32_t cp) { return entry.first < cp; });
  if (it == glyphs_.end() || it->first != codePoint) return nullptr;
  return &it->second;
}

void RenderFont::Draw(int x, int y, std::string_view text, SDL_Color color) {
  if (!atlas_) return;
  SDL_SetTextureColorMod(atlas_, color.r, color.g, color.b);
  for (char32_t cp : Utf8ToCodePoints(text)) {
    const Glyph* glyph = Find(cp);
    // A character with no glyph is drawn as a question mark; if even that is missing, it is
    // skipped without moving the pen.
    if (!glyph) glyph = Find(U'?');
    if (!glyph) continue;
    if (glyph->atlas.w > 0) {
      SDL_Rect to{x + glyph->offsetX, y + glyph->offsetY, glyph->atlas.w, glyph->atlas.h};
      SDL_RenderCopy(renderer_, atlas_, &glyph->atlas, &to);
    }
    x += glyph->advance;
  }
}

int RenderFont::Width(std::string_view text) const {
  int width = 0;
  for (char32_t cp : Utf8ToCodePoints(text)) {
    const Glyph* glyph = Find(cp);
    if (!glyph) glyph = Find(U'?');
    if (glyph) width += glyph->advance;
  }
  return width;
}

}  // namespace kal
