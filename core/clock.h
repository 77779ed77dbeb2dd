#pragma once
// The tick count: milliseconds since an arbitrary start, as an unsigned 32-bit value that
// wraps around. Compare ticks only through differences (`now - then`).
#include <cstdint>

namespace kal {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual uint32_t NowMs() = 0;
};

uint32_t GetTickCount();

// Replaces the clock (tests inject a fake one); nullptr restores the monotonic clock.
void SetClock(IClock* clock);

}  // namespace kal
