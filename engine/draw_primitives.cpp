/*
 * Copies graphics' current frames and text into the back buffer through the engine's draw device,
 * and tints or clears the shown part of it. PlaceGrhFrame is the shared first step: it advances
 * the animation, looks up the frame, applies centring and resolves the bitmap to a surface. The
 * draw functions then test the result against the back buffer and, while only the view is drawn,
 * against the view. The opaque and keyed copies drop a frame that pokes out of the back buffer,
 * while the blended copy trims its right and bottom edges.
 */
#include "engine/draw_primitives.h"

#include <cmath>
#include <optional>

#include "engine/grh_animation.h"
#include "engine/surface_manager.h"
#include "engine/tile_engine.h"

namespace kal {

namespace {

// The animation advances even when the frame is then skipped, because placing comes before the
// tests.
void DrawWhole(GrhInstance& grh, int x, int y, bool center, bool animate, CopyMode mode) {
  const auto frame = PlaceGrhFrame(grh, x, y, center, animate, FrameWrap::Continue);
  if (!frame || !InsideBackBuffer(*frame) || !ReachesView(*frame)) return;
  Engine().Device->Copy(frame->Surface, frame->Source, frame->X, frame->Y, mode);
}

// The part of the back buffer that can be seen.
const PixelRect& ShownPart() {
  const TileEngine& e = Engine();
  return e.DrawViewOnly ? e.ViewSourceRect : e.BackBufferRect;
}

}  // namespace

std::optional<PlacedFrame> PlaceGrhFrame(GrhInstance& grh, int x, int y, bool center, bool animate,
                                         FrameWrap wrap) {
  TileEngine& engine = Engine();
  // An empty instance, or a missing device or surface cache, gives nothing, and the animation does
  // not advance then.
  if (grh.GrhIndex == 0 || !engine.Device || !engine.Surfaces) return std::nullopt;
  const GrhInfo* info = GrhData().FindLogged(grh.GrhIndex);
  if (!info) return std::nullopt;
  // Only started instances advance; with animate false the frame stays where it is.
  if (animate && grh.Started == 1) AdvanceGrh(grh, *info, engine.FrameElapsedMs, wrap);
  const int32_t frameIndex = CurrentFrameGrh(grh, *info);
  // 0 when the rounded counter falls outside the frame list, or when the list holds 0 there.
  if (frameIndex == 0) return std::nullopt;
  const GrhInfo* frame = GrhData().FindLogged(frameIndex);
  if (!frame || frame->PixelWidth <= 0 || frame->PixelHeight <= 0 || frame->FileNum <= 0)
    return std::nullopt;
  // Example with 32-pixel tiles: a frame 3 tiles wide moves left by floor(48) - 16 = 32 pixels,
  // and one 2 tiles high moves up by 64 - 32 = 32 pixels.
  if (center) {
    if (frame->TileWidth != 1)
      x = x - int(std::floor(frame->TileWidth * float(engine.TileSizeX) / 2)) + engine.TileSizeX / 2;
    if (frame->TileHeight != 1)
      y = y - int(std::floor(frame->TileHeight * float(engine.TileSizeY))) + engine.TileSizeY;
  }
  const TextureId surface = engine.Surfaces->Surface(frame->FileNum);
  // A surface of 0 drops the frame, after its animation has already advanced.
  if (surface == 0) return std::nullopt;
  return PlacedFrame{frame->FileNum, surface, {frame->SourceX, frame->SourceY, frame->PixelWidth, frame->PixelHeight},
                     x, y};
}

bool ReachesView(const PlacedFrame& f) {
  if (!Engine().DrawViewOnly) return true;
  const PixelRect& view = Engine().ViewSourceRect;
  return f.X < view.Right() && f.X + f.Source.W > view.X && f.Y < view.Bottom() &&
         f.Y + f.Source.H > view.Y;
}

bool InsideBackBuffer(const PlacedFrame& f) {
  const PixelRect& back = Engine().BackBufferRect;
  return f.X >= 0 && f.Y >= 0 && f.X + f.Source.W <= back.W && f.Y + f.Source.H <= back.H;
}

void DrawGrhOpaque(GrhInstance& grh, int x, int y, bool center, bool animate) {
  DrawWhole(grh, x, y, center, animate, CopyMode::Opaque);
}

void DrawGrh(GrhInstance& grh, int x, int y, bool center, bool animate) {
  DrawWhole(grh, x, y, center, animate, CopyMode::Keyed);
}

void DrawGrhBlended(GrhInstance& grh, int x, int y, bool center, bool animate, uint8_t alpha) {
  // Restart wrap: when a cycle ends, the counter goes back to frame 1 instead of landing where the
  // overshoot would put it.
  auto frame = PlaceGrhFrame(grh, x, y, center, animate, FrameWrap::Restart);
  // A frame that starts left of or above the back buffer is dropped, but the right and bottom
  // edges are trimmed. For example, X = 780 in an 800-wide buffer with a 64-wide source copies 20
  // columns.
  if (!frame || frame->X < 0 || frame->Y < 0) return;
  const PixelRect& back = Engine().BackBufferRect;
  frame->Source.W = std::min(frame->Source.W, back.W - frame->X);
  frame->Source.H = std::min(frame->Source.H, back.H - frame->Y);
  if (frame->Source.W <= 0 || frame->Source.H <= 0 || !ReachesView(*frame)) return;
  Engine().Device->Copy(frame->Surface, frame->Source, frame->X, frame->Y, CopyMode::Blended,
                        alpha);
}

void DrawTextShadowed(int x, int y, std::string_view text, uint32_t color) {
  IDrawDevice* device = Engine().Device;
  if (text.empty() || !device) return;
  // The black shadow goes first so that the coloured text lands on top of it.
  device->DrawText(x - 2, y - 1, text, 0);
  device->DrawText(x, y, text, color);
}

void DrawTextCentered(int x, int y, std::string_view text, uint32_t color, bool shadow) {
  IDrawDevice* device = Engine().Device;
  if (text.empty() || !device) return;
  // Half the measured width to the left of x; integer division rounds an odd half down, so a width
  // of 75 shifts the text by 37.
  const int left = x - device->TextWidth(text) / 2;
  if (shadow) device->DrawText(left - 2, y - 1, text, 0);
  device->DrawText(left, y, text, color);
}

void ApplyNightEffect() {
  if (IDrawDevice* device = Engine().Device) device->Multiply(ShownPart(), kNightTint);
}

void ClearView() {
  if (IDrawDevice* device = Engine().Device) device->Fill(ShownPart(), 0);
}

}  // namespace kal
