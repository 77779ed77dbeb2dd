#pragma once
// Drawing of one character where the world drawing meets its tile: the step, the body
// parts, the name lines, the invisibility blink, the overhead-text anchor and the effect.
#include <cstdint>

namespace kal {

inline constexpr uint8_t kTranslucentAlpha = 155;
inline constexpr int16_t kBlinkShownFrames = 156;
inline constexpr int16_t kBlinkHiddenFrames = 400;

// x, y: the back-buffer pixels of the character's tile. An index outside the table or an
// empty slot draws nothing.
void DrawCharacter(int index, int x, int y);

}  // namespace kal
