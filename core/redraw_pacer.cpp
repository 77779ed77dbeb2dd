/*
 * Keeps two optional 32-bit tick marks: the end of settling, set by Changed, and the earliest
 * drawing deadline. From these it decides whether a frame is due and how long the pass may wait.
 * FrameDrawn clears each mark once it is reached.
 */
#include "core/redraw_pacer.h"

#include <algorithm>

namespace kal {
namespace {

// Tick differences are taken modulo 2^32: `tick` has come when it is not ahead of `now`.
bool Reached(uint32_t tick, uint32_t now) { return static_cast<int32_t>(now - tick) >= 0; }

}  // namespace

void RedrawPacer::DueAt(uint32_t tick) {
  // A signed difference makes a tick just past wrap-around still count as later.
  if (!deadline_ || static_cast<int32_t>(tick - *deadline_) < 0) deadline_ = tick;
}

bool RedrawPacer::Settling(uint32_t now) const { return settleUntil_ && !Reached(*settleUntil_, now); }

bool RedrawPacer::FrameDue(uint32_t now) const { return Settling(now) || (deadline_ && Reached(*deadline_, now)); }

uint32_t RedrawPacer::WaitMs(uint32_t now) const {
  if (deadline_ && Reached(*deadline_, now)) return 0;
  const uint32_t most = Settling(now) ? kSettleFrameMs : kSocketPollMs;
  return deadline_ ? std::min(most, *deadline_ - now) : most;
}

void RedrawPacer::FrameDrawn(uint32_t now) {
  if (deadline_ && Reached(*deadline_, now)) deadline_.reset();
  if (settleUntil_ && Reached(*settleUntil_, now)) settleUntil_.reset();
}

}  // namespace kal
