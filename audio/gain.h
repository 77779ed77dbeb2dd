#pragma once
// Hundredths of a decibel to linear gain, as the mixer applies them.
#include <cstdint>

namespace kal {

// 10^(mB / 2000); -10000 and below is silence. Never above 1: louder would only clip.
float GainFromMillibels(int32_t millibels);

struct StereoGain {
  float left;
  float right;
};

// A balance attenuates the opposite side: -10000 silences the right channel, 10000 the left.
StereoGain GainWithBalance(int32_t volume, int32_t balance);

}  // namespace kal
