#include "core/main_loop.h"

#include "core/clock.h"
#include "core/forms.h"
#include "core/process_state.h"

namespace kal {
namespace {

uint32_t lastFrameRateUpdate = 0;

template <class F>
void Guarded(F&& body) {
  try {
    body();
  } catch (...) {
  }
}

void Call(const std::function<void()>& step) {
  if (step) Guarded(step);
}

void UpdateFrameRateLabel() {
  const uint32_t now = GetTickCount();
  if (now - lastFrameRateUpdate < 1000) return;
  MainLoopSteps& hooks = MainLoopHooks();
  if (Process().ShowFpsLabel && hooks.SetFpsLabel)
    Guarded([&] {
      const int fps = hooks.FramesPerSecond ? hooks.FramesPerSecond() : 0;
      hooks.SetFpsLabel(std::to_string(fps));
    });
  lastFrameRateUpdate = now;
}

}  // namespace

MainLoopSteps& MainLoopHooks() {
  static MainLoopSteps steps;
  return steps;
}

bool MainWindowDrawable() {
  const FormState* main = Forms().Find(FormId::frmMain);
  return main && main->visible && !main->minimised;
}

float FadeRoof(float alpha, bool underRoof) {
  if (underRoof && alpha >= 3) return alpha - 3;
  if (!underRoof && alpha <= 252) return alpha + 3;
  return alpha;
}

void MarkFrameRateUpdate() { lastFrameRateUpdate = GetTickCount(); }

void MainLoopPass() {
  MainLoopSteps& hooks = MainLoopHooks();
  bool frameDrawn = false;
  if (MainWindowDrawable()) {
    if (hooks.RenderFrame) {
      Call(hooks.RenderFrame);
      frameDrawn = true;
    }
    bool underRoof = false;
    if (hooks.UnderRoof) Guarded([&] { underRoof = hooks.UnderRoof(); });
    Process().RoofAlpha = FadeRoof(Process().RoofAlpha, underRoof);
    Call(hooks.UpdateFireSound);
    Call(hooks.PollMovementKeys);
  }
  UpdateFrameRateLabel();
  Call(hooks.FlushOutgoingQueue);
  if (hooks.ProcessWindowEvents) Guarded([&] { hooks.ProcessWindowEvents(frameDrawn); });
}

void RunMainLoop() {
  while (Process().RunFlag) MainLoopPass();
}

}  // namespace kal
