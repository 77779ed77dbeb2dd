#pragma once
// The texts of the 24 achievements of the profile window's info box.
#include <cstddef>
#include <string>

namespace kal {

inline constexpr size_t kAchievementCount = 24;

// Title, line break, description and, when the achievement has a reward, a line break and
// the reward. Empty for a number outside the table.
std::string AchievementText(size_t achievement);

}  // namespace kal
