#pragma once
// What a frame draws into the back buffer, kept as a list of drawing calls: when a frame
// asks for exactly the calls of the frame before, and they begin by covering the whole
// view, the back buffer already holds that picture and nothing is drawn again. A frame
// standing still in a still place then costs the placing of its graphics and no drawing.
#include <string>
#include <vector>

#include "engine/draw_device.h"

namespace kal {

struct DrawCall {
  enum class Kind : uint8_t { Target, Copy, CopyScaled, Fill, Multiply, Text };
  Kind What = Kind::Copy;
  TextureId Texture = 0;  // the source, or the target of Kind::Target
  PixelRect From, To;     // To.X, To.Y alone for copies and texts; the rectangle of fills
  CopyMode Mode = CopyMode::Opaque;
  uint8_t Alpha = 255;
  uint32_t Rgb = 0;
  std::string Text;
  bool operator==(const DrawCall&) const = default;
};

// Whether the calls paint every pixel of `view` in `backBuffer` before anything else draws
// there, so that their result does not depend on what the back buffer held.
bool CallsCoverView(const std::vector<DrawCall>& calls, TextureId backBuffer, PixelRect view);

// Stands in for the device while a frame draws the view: drawing calls are kept, the rest
// (textures, text widths) go to the device at once.
class ViewRecorder final : public IDrawDevice {
 public:
  void Begin(IDrawDevice& device);
  // Hands the frame's calls to the device unless they repeat the last frame's over a
  // covered view; true when they were drawn.
  bool Finish(TextureId backBuffer, PixelRect view);
  // The next frame is drawn whatever it asks for (the back buffer was drawn elsewhere).
  void Forget();

  TextureId CreateTexture(int width, int height, const uint32_t* argb) override;
  TextureId CreateTargetTexture(int width, int height) override;
  void DestroyTexture(TextureId texture) override;
  int64_t TextureBytes(TextureId texture) override;
  void SetTarget(TextureId target) override;
  void Copy(TextureId source, PixelRect from, int toX, int toY, CopyMode mode, uint8_t alpha) override;
  void CopyScaled(TextureId source, PixelRect from, PixelRect to) override;
  void Fill(PixelRect rect, uint32_t rgb) override;
  void Multiply(PixelRect rect, uint32_t rgb) override;
  void DrawText(int x, int y, std::string_view text, uint32_t rgb) override;
  int TextWidth(std::string_view text) override;
  void Present() override;

 private:
  void Replay();

  IDrawDevice* device_ = nullptr;
  std::vector<DrawCall> calls_, last_;
  bool lastDrawn_ = false;
};

}  // namespace kal
