#pragma once
// Fills the start-up, main-loop, shutdown and enter-game steps with the subsystems'
// calls. A subsystem that arrives later adds its calls here.
#include "core/command_line.h"

namespace kal {

class GameWindow;

void WireClientSteps(GameWindow& window, const CommandLine& commandLine);

}  // namespace kal
