#pragma once
// The caret of the text box being typed in blinks: when the loop draws only on change,
// the blink's next turn is a moment a frame is owed.
#include <cstdint>
#include <optional>

namespace kal {

// Milliseconds until the caret drawn by the last frame turns on or off; none when no
// text box is being typed in or its caret does not blink.
std::optional<uint32_t> CaretTurnInMs();

}  // namespace kal
