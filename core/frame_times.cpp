/*
 * Gathers the tick gaps between successive Frame calls and, once kLineEveryMs ticks have passed
 * since the line began, returns them as one line and starts anew; the first call only sets the
 * start.
 */
#include "core/frame_times.h"

namespace kal {

namespace {
constexpr uint32_t kLineEveryMs = 1000;
}  // namespace

std::optional<std::string> FrameTimes::Frame(uint32_t now, int inView) {
  if (!started_) {
    started_ = true;
    last_ = lineStart_ = now;
    return std::nullopt;
  }
  intervals_.push_back(now - last_);  // ticks wrap: the difference stays right
  last_ = now;
  if (now - lineStart_ < kLineEveryMs) return std::nullopt;
  std::string line = "kalvoria: frame times " + std::to_string(inView) + " :";
  for (uint32_t ms : intervals_) line += " " + std::to_string(ms);
  intervals_.clear();
  lineStart_ = now;
  return line;
}

}  // namespace kal
