// One pass of the main loop: the frame while the game window is shown, the frame-rate
// label once a second, the queued messages out, then every pending window event and the
// sockets' news, and the view and the windows drawn over it; a screenshot the frame asked
// for is taken just before the picture is presented. Without the game view the pass waits
// for an event, the socket's next poll or a caret's blink, and draws the windows only when
// something may have changed (core/redraw_pacer.h). With it the pass keeps the frame's
// pace, and a picture is composed and presented when the view changed or the windows may
// have.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "capture/capture_screen.h"
#include "client/client.h"
#include "client/client_devices.h"
#include "core/clock.h"
#include "core/frame_times.h"
#include "core/main_loop.h"
#include "core/process_state.h"
#include "core/redraw_pacer.h"
#include "core/run_step.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "engine/characters.h"
#include "engine/tile_engine.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "platform/sdl/game_window.h"
#include "game/main_window_input.h"
#include "game/main_window_timers.h"
#include "ui/ui_caret_blink.h"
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

void DrawGameFrame() { RenderFrame(0, 0); }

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

RedrawPacer& Pacer() {
  static RedrawPacer pacer;
  return pacer;
}

void DrawWindowsAndPresent(bool frameDrawn) {
  if (UiWindowMinimised() || !DrawUiFrame(frameDrawn)) return;
  TakeDueScreenshot();
  PresentUiFrame();
  if (const auto turn = CaretTurnInMs()) Pacer().DueAt(GetTickCount() + *turn);
}

void TakeEventsDrawAndPresent(bool frameDrawn) {
  RedrawPacer& pacer = Pacer();
  const size_t events = TakeWindowEvents(frameDrawn ? 0 : pacer.WaitMs(GetTickCount()));
  const bool socketEvents = PollSockets();
  if (events > 0 || socketEvents || ShownFormsChanged() || UiInputInjected()) pacer.Changed(GetTickCount());
  const uint32_t now = GetTickCount();
  const bool viewMoved = frameDrawn && (Engine().ViewChanged || Engine().ScreenshotDue);
  if (viewMoved || pacer.FrameDue(now)) {
    pacer.FrameDrawn(now);
    if (frameDrawn) {
      ComposeView();
      // Window state that timers change without an event is shown within this long.
      pacer.DueAt(now + kSettleMs);
    }
    DrawWindowsAndPresent(frameDrawn);
  }
  ReportProgress();
}

int CharactersInView() {
  int inView = 0;
  for (int index = 1; index <= HighestCharIndex(); ++index)
    if (CharacterAt(index).InUse && IsInViewRange(index)) ++inView;
  return inView;
}

void ReportFrameTime() {
  static FrameTimes times;
  if (const auto line = times.Frame(GetTickCount(), CharactersInView())) std::fprintf(stderr, "%s\n", line->c_str());
}

}  // namespace

void ComposeView() {
  ClearWindow();
  if (Engine().ViewShown) CopyViewToWindow();
}

void FramePass() {
  bool frameDrawn = false;
  if (MainWindowDrawable()) {
    frameDrawn = RunStep("RenderFrame", DrawGameFrame);
    Process().RoofAlpha = FadeRoof(Process().RoofAlpha, Session().UnderRoof);
    RunStep("UpdateFireSound", UpdateFireSound);
    RunStep("PollMovementKeys", PollKeysAndWindowTimers);
    if (frameDrawn && Process().ReportFrameTimes) ReportFrameTime();
  }
  if (FrameRateUpdateDue() && Process().ShowFpsLabel) MainView().Fps = std::to_string(Engine().FramesPerSecond);
  RunStep("FlushOutgoingQueue", FlushOutgoingQueue);
  RunStep("ProcessWindowEvents", [frameDrawn] { TakeEventsDrawAndPresent(frameDrawn); });
}

void RunMainLoop() {
  while (Process().RunFlag) FramePass();
}

}  // namespace kal
