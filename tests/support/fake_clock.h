#pragma once
#include "core/clock.h"

namespace kal::test {

// Installs itself as the tick source for its lifetime.
class FakeClock final : public IClock {
 public:
  explicit FakeClock(uint32_t start = 1000) : now_(start) { SetClock(this); }
  ~FakeClock() override { SetClock(nullptr); }
  uint32_t NowMs() override { return now_; }
  void Advance(uint32_t ms) { now_ += ms; }
  void Set(uint32_t ms) { now_ = ms; }

 private:
  uint32_t now_;
};

}  // namespace kal::test
