#pragma once
// The start-up question whether to run full screen. The answer never changes the
// display's mode: full screen covers the desktop with the 800 x 600 picture scaled.
#include <functional>

namespace kal {

// Asks (without blocking) and, once answered, records the choice in the process state
// and calls `apply` with true for full screen.
void SetDisplayMode(std::function<void(bool fullScreen)> apply);

}  // namespace kal
