#pragma once
// The game font for text drawn into the world view: Tahoma bold at the pixel size of
// 8.25 points on a 96-dpi display, rasterised once into a glyph atlas of the Latin-1
// range plus the Windows-1252 extras.
#include <SDL.h>

#include <array>
#include <string_view>
#include <vector>

namespace kal {

inline constexpr float kGameFontPixels = 11.0f;  // 8.25 pt at 96 dpi

class RenderFont {
 public:
  RenderFont() = default;
  RenderFont(const RenderFont&) = delete;
  RenderFont& operator=(const RenderFont&) = delete;
  ~RenderFont();

  // Loads the first font file that exists of the usual places; false when none does.
  bool Load(SDL_Renderer* renderer, float pixelHeight = kGameFontPixels);
  void Release();

  // UTF-8 text with its top-left at (x, y) in the renderer's current target.
  void Draw(int x, int y, std::string_view text, SDL_Color color);
  int Width(std::string_view text) const;
  int LineHeight() const { return lineHeight_; }

 private:
  struct Glyph {
    SDL_Rect atlas{};  // w == 0: nothing to draw
    int offsetX = 0, offsetY = 0;
    int advance = 0;
  };
  const Glyph* Find(char32_t codePoint) const;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* atlas_ = nullptr;
  std::vector<std::pair<char32_t, Glyph>> glyphs_;  // sorted by code point
  int ascent_ = 0;
  int lineHeight_ = 0;
};

}  // namespace kal
