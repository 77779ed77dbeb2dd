#pragma once
// When the windows need drawing while the game view is not shown. Nothing changes on
// screen between events, handled bytes, windows shown or hidden and moving carets, so
// the loop waits for the next of them instead of drawing frames nobody sees change. A
// change keeps the frames coming for a moment, paced as while playing (ImGui settles
// hover, focus, clicks and layout over several frames, and a button's work runs at the
// frame after its click); a deadline (a caret's blink) owes one frame when it comes. The
// wait never outlasts the socket's poll interval, so server messages are still handled
// promptly.
#include <cstdint>
#include <optional>

namespace kal {

inline constexpr uint32_t kSocketPollMs = 50;
inline constexpr uint32_t kSettleMs = 250;
// Between two frames of the settling moment the pass waits this long for events.
inline constexpr uint32_t kSettleFrameMs = 12;

class RedrawPacer {
 public:
  void Changed(uint32_t now) { settleUntil_ = now + kSettleMs; }
  // Something drawn must move at `tick`; the earliest deadline wins.
  void DueAt(uint32_t tick);
  bool FrameDue(uint32_t now) const;
  // How long the pass may wait for an event before it draws or looks again.
  uint32_t WaitMs(uint32_t now) const;
  // A frame was drawn (or dropped, the window being minimised) at `now`.
  void FrameDrawn(uint32_t now);

 private:
  bool Settling(uint32_t now) const;

  std::optional<uint32_t> settleUntil_;
  std::optional<uint32_t> deadline_;
};

}  // namespace kal
