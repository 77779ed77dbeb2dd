#pragma once
// Everything the world view shows goes into the back buffer through these calls. The
// graphic copies advance the instance's animation when asked to, so a graphic animates
// only while it is drawn. An index outside its table draws nothing (logged once).
#include <cstdint>
#include <string_view>

#include "engine/grh.h"

namespace kal {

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

// Night: the whole back buffer multiplied by a dark blue.
inline constexpr uint32_t kNightTint = 0xA06050;  // r 0x50, g 0x60, b 0xA0
void ApplyNightEffect();
// The whole back buffer black.
void ClearView();

}  // namespace kal
