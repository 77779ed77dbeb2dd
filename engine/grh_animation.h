#pragma once
// Animation of a GrhInstance by frame time: a full cycle lasts the graphic's Speed in
// milliseconds whatever the frame rate.
#include "engine/grh.h"

namespace kal {

enum class FrameWrap {
  Continue,  // on a wrap go on from the rounded counter modulo the frame count
  Restart,   // on a wrap start again at frame 1
};

// Advances a started instance of the graphic `info` by `elapsedMs`. Still graphics and
// speeds of 0 do not advance.
void AdvanceGrh(GrhInstance& instance, const GrhInfo& info, float elapsedMs, FrameWrap wrap);

// The graphic index of the frame the instance shows (a counter below 1 is set to 1);
// 0 when the record has no such frame.
int32_t CurrentFrameGrh(GrhInstance& instance, const GrhInfo& info);

// Rounds to the nearest integer, halves to the even neighbour.
int64_t RoundHalfEven(double value);

}  // namespace kal
