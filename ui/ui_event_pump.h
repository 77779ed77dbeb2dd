#pragma once
// Takes the window system's events once per pass and hands them to ImGui and to the
// game keys. A key released in the same batch in which it was pressed has its release
// held over to the next batch, so a quick tap is still seen as a press for one frame.
// After a key that moves the keyboard to another box or acts on a window (Tab, Enter,
// Escape), what was typed next waits until the windows have followed it: a fast typist's
// password never lands in the account box.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kal {

class EventPump {
 public:
  // Waits up to `waitMs` for an event when none is pending, then takes them all; how
  // many were taken (held-over releases included).
  size_t Pump(uint32_t waitMs);
  size_t HeldOver() const { return heldOver_.size(); }

 private:
  void Handle(const SDL_Event& event);
  std::vector<SDL_Event> heldOver_;
  int settlingPumps_ = 0;  // pumps that still hold typing back after such a key
};

}  // namespace kal
