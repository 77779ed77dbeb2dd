#pragma once
// The 2-D device the engine draws with: textures made from 32-bit pixels, copies of source
// rectangles (opaque, colour-keyed, alpha-mixed), fills, a render-target texture and text.
// platform/sdl implements it over SDL_Renderer; tests may record calls.
#include <cstdint>
#include <string_view>

namespace kal {

// 0 = none / the window. A number is never handed out again once its texture is destroyed,
// so two copies naming the same number copy the same pixels.
using TextureId = uint32_t;

struct PixelRect {
  int X = 0, Y = 0, W = 0, H = 0;
  int Right() const { return X + W; }
  int Bottom() const { return Y + H; }
  bool operator==(const PixelRect&) const = default;
};

enum class CopyMode : uint8_t {
  Opaque,  // every source pixel replaces the destination
  Keyed,   // pure black source pixels leave the destination unchanged
  Blended, // keyed, and the rest mixed at the given alpha
};

// Colours are RGB values stored as red + 256 * green + 65536 * blue.
inline constexpr uint8_t ColorRed(uint32_t rgb) { return uint8_t(rgb & 0xFF); }
inline constexpr uint8_t ColorGreen(uint32_t rgb) { return uint8_t((rgb >> 8) & 0xFF); }
inline constexpr uint8_t ColorBlue(uint32_t rgb) { return uint8_t((rgb >> 16) & 0xFF); }
inline constexpr uint32_t MakeColor(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}

class IDrawDevice {
 public:
  virtual ~IDrawDevice() = default;

  // A static texture from width * height pixels 0xAARRGGBB, row by row; pure black
  // (RGB 0) is made transparent. 0 when the device cannot create it (out of memory).
  virtual TextureId CreateTexture(int width, int height, const uint32_t* argb) = 0;
  // A texture that can be drawn into; 0 on failure.
  virtual TextureId CreateTargetTexture(int width, int height) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  // Bytes of device memory a texture takes (height * row pitch).
  virtual int64_t TextureBytes(TextureId texture) = 0;

  // Where the next drawing goes: a target texture, or 0 for the window.
  virtual void SetTarget(TextureId target) = 0;
  virtual void Copy(TextureId source, PixelRect from, int toX, int toY, CopyMode mode,
                    uint8_t alpha = 255) = 0;
  // Opaque copy that may scale (the view to the window).
  virtual void CopyScaled(TextureId source, PixelRect from, PixelRect to) = 0;
  virtual void Fill(PixelRect rect, uint32_t rgb) = 0;
  // Multiplies every channel of the rectangle by rgb / 255.
  virtual void Multiply(PixelRect rect, uint32_t rgb) = 0;

  // Text in the game font (UTF-8), transparent background; x, y is the top-left.
  virtual void DrawText(int x, int y, std::string_view text, uint32_t rgb) = 0;
  virtual int TextWidth(std::string_view text) = 0;

  // Shows what was drawn into the window.
  virtual void Present() = 0;
};

}  // namespace kal
