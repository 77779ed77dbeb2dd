#pragma once
// Actions of the game window that the server's messages, typed commands and keys all
// reach: the status indicators and the work and spell macros. They change the window's
// view state (core/views/main_window_view.h) and the engine's flags; the window draws them.

namespace kal {

// Status indicator `index` (0..4): 1 the safe, 2 the drag safe print their line and set
// their caption; 0, 3 and 4 show nothing.
void ControlSM(int index, bool show);

// The work macro: `macrotrabajo` runs while Engine().WorkMacroRunning.
void ActivarMacroTrabajo();
void DesactivarMacroTrabajo();
// The spell macro (`TrainingMacro`).
void DesactivarMacroHechizos();

}  // namespace kal
