/*
 * Holds the main loop's small checks: whether the main form is drawable, the roof fade step, a
 * once-a-second frame-rate timer, and change detection for every form's visibility.
 */
#include "core/main_loop.h"

#include <array>

#include "core/clock.h"
#include "core/forms.h"

namespace kal {
namespace {

uint32_t lastFrameRateUpdate = 0;

struct ShownForm {
  bool visible = false;
  bool minimised = false;
  bool operator==(const ShownForm&) const = default;
};

}  // namespace

bool MainWindowDrawable() {
  const FormState* main = Forms().Find(FormId::frmMain);
  return main && main->visible && !main->minimised;
}

float FadeRoof(float alpha, bool underRoof) {
  // Values stay within 0 to 255: 200 under a roof becomes 197, and 2 stays 2 because another step
  // would go below zero.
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

bool ShownFormsChanged() {
  static std::array<ShownForm, kFormCount> last{};
  std::array<ShownForm, kFormCount> now{};
  for (std::size_t i = 0; i < kFormCount; ++i) {
    // Forms that Find does not return keep the default hidden, unminimised state.
    if (const FormState* form = Forms().Find(static_cast<FormId>(i))) now[i] = {form->visible, form->minimised};
  }
  if (now == last) return false;
  last = now;
  return true;
}

}  // namespace kal
