// One pass of the main loop, with no sleep of its own: the frame while the game window
// is shown, the frame-rate label once a second, the queued messages out, then every
// pending window event (the platform waits briefly for events when no frame was drawn)
// and the windows drawn over the frame; a screenshot the frame asked for is taken just
// before the picture is presented.
#include <SDL.h>

#include <string>

#include "capture/capture_screen.h"
#include "client/client.h"
#include "client/client_devices.h"
#include "core/main_loop.h"
#include "core/process_state.h"
#include "core/run_step.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "engine/tile_engine.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "platform/sdl/game_window.h"
#include "game/main_window_input.h"
#include "game/main_window_timers.h"
#include "ui/ui_frame.h"

namespace kal {
namespace {

// Black under the picture, so the bars around it in full screen stay black.
void ClearWindow() {
  GameWindow* window = ClientWindow();
  if (!window || !window->Renderer()) return;
  SDL_SetRenderDrawColor(window->Renderer(), 0, 0, 0, 255);
  SDL_RenderClear(window->Renderer());
}

void DrawGameFrame() {
  ClearWindow();
  RenderFrame(0, 0);
}

void PollKeysAndWindowTimers() {
  RunMainWindowTimers();
  PollMovementKeys();
}

// A screenshot the frame asked for shows the whole frame, windows included.
void TakeDueScreenshot() {
  if (!Engine().ScreenshotDue) return;
  Engine().ScreenshotDue = false;
  CaptureScreen();
}

void TakeEventsDrawAndPresent(bool frameDrawn) {
  PollSockets();
  if (TakeWindowEvents(frameDrawn) && DrawUiFrame(frameDrawn)) {
    TakeDueScreenshot();
    PresentUiFrame();
  }
  ReportProgress();
}

}  // namespace

void FramePass() {
  bool frameDrawn = false;
  if (MainWindowDrawable()) {
    frameDrawn = RunStep("RenderFrame", DrawGameFrame);
    Process().RoofAlpha = FadeRoof(Process().RoofAlpha, Session().UnderRoof);
    RunStep("UpdateFireSound", UpdateFireSound);
    RunStep("PollMovementKeys", PollKeysAndWindowTimers);
  }
  if (FrameRateUpdateDue() && Process().ShowFpsLabel) MainView().Fps = std::to_string(Engine().FramesPerSecond);
  RunStep("FlushOutgoingQueue", FlushOutgoingQueue);
  RunStep("ProcessWindowEvents", [frameDrawn] { TakeEventsDrawAndPresent(frameDrawn); });
}

void RunMainLoop() {
  while (Process().RunFlag) FramePass();
}

}  // namespace kal
