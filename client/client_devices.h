#pragma once
// What start-up, the frame pass and shutdown share inside the client assembly: the game
// window and the drawing device the tile engine draws through.
#include <memory>

namespace kal {

class GameWindow;
class SdlDrawDevice;
class clsSurfaceManager;

GameWindow* ClientWindow();
void SetClientWindow(GameWindow* window);

// Made at start-up once the window exists; released at shutdown after the engine.
std::unique_ptr<SdlDrawDevice>& ClientDrawDevice();
// The surface cache made before the engine starts, waiting for the engine to take it.
std::unique_ptr<clsSurfaceManager>& PendingSurfaceCache();

// Progress lines on stderr that scripts and the end-to-end tests wait on: a window of the
// way into the game or a box in view for a few passes (it has the keyboard by then), and
// the own character's tile while playing.
void ReportProgress();

}  // namespace kal
