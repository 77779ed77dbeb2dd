#include "core/random_range.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace kal {

int32_t ScaleToRange(int32_t low, int32_t high, double unit) {
  const double value = static_cast<double>(low) + (static_cast<double>(high) - low) * unit;
  // nearbyint under the default rounding mode rounds halves to even.
  const double rounded = std::nearbyint(value);
  if (rounded <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

int32_t RandomInRange(int32_t low, int32_t high) {
  static std::mt19937_64 generator;
  // Mixing the previous state in keeps two calls within one clock tick apart.
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  generator.seed(static_cast<uint64_t>(now) ^ generator());
  const double unit = std::generate_canonical<double, 53>(generator);
  return ScaleToRange(low, high, unit < 1.0 ? unit : 0.0);
}

}  // namespace kal
