#include "engine/grh_animation.h"

#include <cmath>

namespace kal {

int64_t RoundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  return int64_t(std::nearbyint(value));  // the default rounding mode ties to even
}

void AdvanceGrh(GrhInstance& instance, const GrhInfo& info, float elapsedMs, FrameWrap wrap) {
  if (instance.Started != 1 || info.NumFrames < 2 || !(instance.Speed > 0)) return;
  const double frames = info.NumFrames;
  double counter = instance.FrameCounter + double(elapsedMs) * frames / instance.Speed;
  if (counter <= frames) {
    instance.FrameCounter = float(counter);
    return;
  }
  if (wrap == FrameWrap::Restart) {
    counter = 1;
  } else {
    // Rounded first so that a counter just past the end lands on the right frame.
    counter = double(RoundHalfEven(std::fmod(counter, frames * 1024.0)) % info.NumFrames) + 1;
  }
  instance.FrameCounter = float(counter);
  if (instance.Loops == -1) return;
  if (instance.Loops > 0) {
    --instance.Loops;
  } else {
    instance.Started = 0;
  }
}

int32_t CurrentFrameGrh(GrhInstance& instance, const GrhInfo& info) {
  if (!(instance.FrameCounter >= 1)) instance.FrameCounter = 1;
  int64_t frame = RoundHalfEven(instance.FrameCounter);
  if (frame < 1 || frame > int64_t(info.Frames.size())) return 0;
  return info.Frames[size_t(frame - 1)];
}

}  // namespace kal
