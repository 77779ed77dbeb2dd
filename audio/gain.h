#pragma once
// Hundredths of a decibel to linear gain, as the mixer applies them. Inline: the platform
// mixer uses them without linking the audio library.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kal {

// 10^(mB / 2000); -10000 and below is silence. Never above 1: louder would only clip.
inline float GainFromMillibels(int32_t millibels) {
  if (millibels <= -10000) return 0.0f;
  if (millibels >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, millibels / 2000.0));
}

struct StereoGain {
  float left;
  float right;
};

// A balance attenuates the opposite side: -10000 silences the right channel, 10000 the left.
inline StereoGain GainWithBalance(int32_t volume, int32_t balance) {
  balance = std::clamp(balance, -10000, 10000);
  const float gain = GainFromMillibels(volume);
  const float left = balance > 0 ? GainFromMillibels(-balance) : 1.0f;
  const float right = balance < 0 ? GainFromMillibels(balance) : 1.0f;
  return {gain * left, gain * right};
}

}  // namespace kal
