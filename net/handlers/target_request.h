#pragma once
#include <cstdint>

namespace kal {

// The skill or action waiting for a click on the map: crosshair pointer and, for the
// actions that have one, a console line telling the player what to click.
void RequestTarget(uint8_t action);

}  // namespace kal
