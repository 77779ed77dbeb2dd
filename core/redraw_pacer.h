#pragma once
// When the windows need drawing while the game view is not shown. Nothing changes on
// screen between events, handled bytes, windows shown or hidden and moving carets, so
// the loop waits for the next of them instead of drawing frames nobody sees change. A
// change owes a few frames (ImGui settles hover, focus and layout over them); a deadline
// (a caret's blink) owes one frame when it comes. The wait never outlasts the socket's
// poll interval, so server messages are still handled promptly.
#include <cstdint>
#include <optional>

namespace kal {

inline constexpr uint32_t kSocketPollMs = 50;
inline constexpr int kSettleFrames = 3;

class RedrawPacer {
 public:
  void Changed() { owed_ = kSettleFrames; }
  // Something drawn must move at `tick`; the earliest deadline wins.
  void DueAt(uint32_t tick);
  bool FrameDue(uint32_t now) const;
  // How long the pass may wait for an event: 0 while a frame is due.
  uint32_t WaitMs(uint32_t now) const;
  // A frame was drawn (or dropped, the window being minimised) at `now`.
  void FrameDrawn(uint32_t now);

 private:
  int owed_ = kSettleFrames;  // the first frames after start-up
  std::optional<uint32_t> deadline_;
};

}  // namespace kal
