#include "core/redraw_pacer.h"

#include <algorithm>

namespace kal {
namespace {

// Tick differences are taken modulo 2^32: `tick` has come when it is not ahead of `now`.
bool Reached(uint32_t tick, uint32_t now) { return static_cast<int32_t>(now - tick) >= 0; }

}  // namespace

void RedrawPacer::DueAt(uint32_t tick) {
  if (!deadline_ || static_cast<int32_t>(tick - *deadline_) < 0) deadline_ = tick;
}

bool RedrawPacer::FrameDue(uint32_t now) const { return owed_ > 0 || (deadline_ && Reached(*deadline_, now)); }

uint32_t RedrawPacer::WaitMs(uint32_t now) const {
  if (FrameDue(now)) return 0;
  if (!deadline_) return kSocketPollMs;
  return std::min(kSocketPollMs, *deadline_ - now);
}

void RedrawPacer::FrameDrawn(uint32_t now) {
  if (owed_ > 0) --owed_;
  if (deadline_ && Reached(*deadline_, now)) deadline_.reset();
}

}  // namespace kal
