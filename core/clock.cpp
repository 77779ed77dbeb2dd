/*
 * Serves GetTickCount from a replaceable IClock, which by default is steady_clock milliseconds cut
 * to 32 bits.
 */
#include "core/clock.h"

#include <chrono>

namespace kal {
namespace {

class MonotonicClock final : public IClock {
 public:
  uint32_t NowMs() override {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps about every 49.7 days.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
};

MonotonicClock g_monotonic;
IClock* g_clock = &g_monotonic;

}  // namespace

uint32_t GetTickCount() { return g_clock->NowMs(); }

void SetClock(IClock* clock) { g_clock = clock ? clock : &g_monotonic; }

}  // namespace kal
