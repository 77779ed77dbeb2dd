#pragma once
// Random whole numbers for the few client-side choices (a random walking direction...).
#include <cstdint>

namespace kal {

// low + (high - low) * u for a uniform u in [0, 1), rounded to the nearest whole number
// with ties to even. The generator is reseeded from the clock on every call.
int32_t RandomInRange(int32_t low, int32_t high);

// The same scaling and rounding for a given u; what RandomInRange does after drawing u.
int32_t ScaleToRange(int32_t low, int32_t high, double unit);

}  // namespace kal
