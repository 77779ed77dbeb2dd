/*
 * FrameTimes gathers the intervals between frames and returns a log line once they add up to a
 * second.
 */
#include "core/frame_times.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kal {
namespace {

struct FrameTimesCase {
  const char* name;
  std::vector<uint32_t> ticks;  // frames drawn, all with 3 characters in view
  std::vector<std::string> lines;
};

// The first tick only starts the count. For 0, 500, 1000, 1016, 2000 the intervals 500+500 reach
// 1000 and give a line; then 16+984 give the next. Across the wrap, 0xFFFFFFF0 − 0xFFFFFF00 = 240
// and 0x2E8 + 16 = 760 still add up to 1000.
TEST(FrameTimes, OneLineASecondWithEveryInterval) {
  const FrameTimesCase cases[] = {
      {"the first frame only starts the count", {500}, {}},
      {"under a second: nothing yet", {0, 16, 33, 999}, {}},
      {"a second reached: the intervals, then a new line", {0, 500, 1000, 1016, 2000},
       {"kalvoria: frame times 3 : 500 500", "kalvoria: frame times 3 : 16 984"}},
      {"a long stall is one interval", {0, 1700}, {"kalvoria: frame times 3 : 1700"}},
      {"the tick count wrapping round", {0xFFFFFF00u, 0xFFFFFFF0u, 0x000002E8u},
       {"kalvoria: frame times 3 : 240 760"}},
  };
  for (const FrameTimesCase& c : cases) {
    SCOPED_TRACE(c.name);
    FrameTimes times;
    std::vector<std::string> lines;
    for (uint32_t tick : c.ticks)
      if (auto line = times.Frame(tick, 3)) lines.push_back(*line);
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace kal
