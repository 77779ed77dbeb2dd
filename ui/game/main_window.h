#pragma once
// frmMain: the game window's view, its key listener, the movement poll and window timers
// on the main loop.
namespace kal {

void RegisterMainWindow();

}  // namespace kal
