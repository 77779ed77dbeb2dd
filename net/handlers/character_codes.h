#pragma once
// The two coded bytes of the character messages.
#include <cstdint>

#include "engine/characters.h"

namespace kal {

// Bit 0 criminal; bit 3 faction mark 1, else bit 4 faction mark 2.
void ApplyStatusByte(Character& c, uint8_t status);
// The privilege rank 0..8 of a privilege byte.
uint8_t DecodePrivilege(uint8_t privilege);

}  // namespace kal
