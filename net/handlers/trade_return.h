#pragma once
#include <cstdint>

namespace kal {

// UpdateInvCom: gives `amount` units of an object back to the player-trade window's
// user side, slot by slot, never above what the main inventory holds in that slot.
void UpdateInvCom(int16_t object, int32_t amount);

}  // namespace kal
