#pragma once
// The name tables fixed in the client: races, classes and skills by the numbers the
// server sends, and the heads offered per race and gender. Filled at start-up; a number
// outside a table gives an empty name or an empty list.
#include <cstdint>
#include <string>
#include <vector>

namespace kal {

inline constexpr int kRaceCount = 5;
inline constexpr int kClassCount = 11;
inline constexpr int kSkillCount = 22;

enum CharGenderNumber : int { kGenderMale = 1, kGenderFemale = 2 };

// Fills the race, class and skill names (start-up runs it twice; the second changes nothing).
void InitConstantTables();
// Fills the head lists.
void InitHeadTables();

const std::string& RaceName(int race);
const std::string& ClassName(int characterClass);
const std::string& SkillName(int skill);

// Head numbers in display order for a race (1..5) and gender (1 male, 2 female).
const std::vector<int16_t>& HeadTables(int race, int gender);

}  // namespace kal
