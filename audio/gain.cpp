/*
 * Converts hundredths of a decibel to linear gain as 10^(mB/2000), so -2000 gives 0.1. Values of
 * -10000 and below are silent, 0 and above are unity, and a balance attenuates the opposite
 * channel.
 */
#include "audio/gain.h"

#include <algorithm>
#include <cmath>

namespace kal {

float GainFromMillibels(int32_t millibels) {
  if (millibels <= -10000) return 0.0f;
  if (millibels >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, millibels / 2000.0));
}

StereoGain GainWithBalance(int32_t volume, int32_t balance) {
  balance = std::clamp(balance, -10000, 10000);
  const float gain = GainFromMillibels(volume);
  const float left = balance > 0 ? GainFromMillibels(-balance) : 1.0f;
  const float right = balance < 0 ? GainFromMillibels(balance) : 1.0f;
  return {gain * left, gain * right};
}

}  // namespace kal
