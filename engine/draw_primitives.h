#pragma once
// Everything the world view shows goes into the back buffer through these calls. The
// graphic copies advance the instance's animation when asked to, so a graphic animates
// only while it is drawn. An index outside its table draws nothing (logged once).
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/draw_device.h"
#include "engine/grh.h"
#include "engine/grh_animation.h"

namespace kal {

// Where a graphic's current frame lands: its bitmap and that bitmap's surface now (a
// surface number may name another bitmap once the cache has dropped this one), the source
// rectangle and the top-left in the back buffer.
struct PlacedFrame {
  int32_t File = 0;
  TextureId Surface = 0;
  PixelRect Source;
  int X = 0, Y = 0;
  bool operator==(const PlacedFrame&) const = default;
};

// Advances the instance's animation when asked to and places its current frame; nothing
// when the graphic has no drawable frame. Every copy below goes through it.
std::optional<PlacedFrame> PlaceGrhFrame(GrhInstance& grh, int x, int y, bool center, bool animate,
                                         FrameWrap wrap);
// A frame reaching outside the back buffer is not drawn whole.
bool InsideBackBuffer(const PlacedFrame& frame);
// Only the view of the back buffer is ever shown: a frame that misses it is placed (its
// animation advances) but not copied, unless the engine draws the whole back buffer.
bool ReachesView(const PlacedFrame& frame);

// Without the colour key.
void DrawGrhOpaque(GrhInstance& grh, int x, int y, bool center, bool animate);
// Pure black pixels of the source are transparent.
void DrawGrh(GrhInstance& grh, int x, int y, bool center, bool animate);
// Keyed, and mixed with what is already there: the source weighs alpha / 255.
void DrawGrhBlended(GrhInstance& grh, int x, int y, bool center, bool animate, uint8_t alpha);

// Text in the game font with a black shadow at (x - 2, y - 1).
void DrawTextShadowed(int x, int y, std::string_view text, uint32_t color);
// Text centred on x, the shadow optional.
void DrawTextCentered(int x, int y, std::string_view text, uint32_t color, bool shadow);

// Night: the view multiplied by a dark blue (the rest of the back buffer is never shown,
// and is tinted too only while the engine draws all of it).
inline constexpr uint32_t kNightTint = 0xA06050;  // r 0x50, g 0x60, b 0xA0
void ApplyNightEffect();
// The view black (likewise).
void ClearView();

}  // namespace kal
