/*
 * Derives a character's health, mana and stamina caps from its level and attributes, and the
 * experience each level needs.
 */
#include "server/character_rules.h"

#include <algorithm>

namespace kal::server {

int16_t MaxHealth(const CharacterRecord& c) {
  return int16_t(std::min(15 + (c.Level - 1) * 9 + c.Attributes[kConstitution] / 2, 30000));
}

int16_t MaxMana(const CharacterRecord& c) {
  return int16_t(std::min(20 + (c.Level - 1) * 6 + c.Attributes[kIntelligence] * 2, 30000));
}

int16_t MaxStamina(const CharacterRecord& c) { return int16_t(60 + (c.Level - 1) * 5); }

int32_t ExpToNextLevel(uint8_t level) {
  if (level >= kMaxLevel) return 0;
  double exp = 300;
  // Each level multiplies the need by 1.4 and the result is truncated: level 1 needs 300, level 2
  // needs 420, level 3 needs 588.
  for (int i = 1; i < level; ++i) exp *= 1.4;
  return int32_t(exp);
}

}  // namespace kal::server
