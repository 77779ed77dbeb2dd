#pragma once
// One pass of the main loop, and the loop itself. The pass never sleeps: frame pacing
// belongs to the renderer, and the platform's event step waits briefly for events when
// no frame was drawn, so an idle client does not spin.
#include <cstdint>
#include <functional>
#include <string>

namespace kal {

struct MainLoopSteps {
  std::function<void()> RenderFrame;
  std::function<bool()> UnderRoof;
  std::function<void()> UpdateFireSound;
  std::function<void()> PollMovementKeys;
  std::function<int()> FramesPerSecond;
  std::function<void(const std::string&)> SetFpsLabel;  // frmMain.lblFPS
  std::function<void()> FlushOutgoingQueue;
  // Runs every pending window event; `frameDrawn` tells whether this pass rendered.
  std::function<void(bool frameDrawn)> ProcessWindowEvents;
};

MainLoopSteps& MainLoopHooks();

// The game window is drawn only while it is shown and not minimised.
bool MainWindowDrawable();
// Roof opacity one pass later: fades out under a roof, back in outside, by 3 a pass.
float FadeRoof(float alpha, bool underRoof);

void MarkFrameRateUpdate();
void MainLoopPass();
void RunMainLoop();

}  // namespace kal
