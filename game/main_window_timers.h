#pragma once
// The game window's timers (macrotrabajo, TimerF8, tSec, Second, TimerPing), run by the
// main loop's clock once per pass while the window is shown.
#include <cstdint>

namespace kal {

struct WindowTimer {
  uint32_t interval = 0;
  bool enabled = false;
  uint32_t last = 0;
  bool started = false;
  // True once per elapsed interval; a disabled timer restarts its count when enabled.
  bool Due(uint32_t now);
};

struct MainWindowTimers {
  WindowTimer macrotrabajo{900, false};
  WindowTimer TimerF8{30000, true};
  WindowTimer tSec{60000, true};
  WindowTimer Second{1050, false};
  WindowTimer TimerPing{1010, true};
  int PingTicks = 0;
};

MainWindowTimers& MainTimers();
void RunMainWindowTimers();
// A new game counts its intervals afresh; the intervals themselves (start-up sets the work
// macro's) stay.
void RestartMainWindowTimers();

// One tick of the work macro.
void WorkMacroTick();

}  // namespace kal
