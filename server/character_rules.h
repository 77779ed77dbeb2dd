#pragma once
// How a character's maximums grow with its level and attributes.
#include <cstdint>

#include "server/character_record.h"

namespace kal::server {

enum Attribute { kStrength = 0, kAgility = 1, kIntelligence = 2, kCharisma = 3, kConstitution = 4 };

int16_t MaxHealth(const CharacterRecord& c);
int16_t MaxMana(const CharacterRecord& c);
int16_t MaxStamina(const CharacterRecord& c);
int32_t ExpToNextLevel(uint8_t level);
inline constexpr uint8_t kMaxLevel = 50;

}  // namespace kal::server
