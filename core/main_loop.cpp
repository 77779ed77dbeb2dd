#include "core/main_loop.h"

#include "core/clock.h"
#include "core/forms.h"

namespace kal {
namespace {

uint32_t lastFrameRateUpdate = 0;

}  // namespace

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

bool FrameRateUpdateDue() {
  const uint32_t now = GetTickCount();
  if (now - lastFrameRateUpdate < kFrameRateLabelMs) return false;
  lastFrameRateUpdate = now;
  return true;
}

}  // namespace kal
