#pragma once
// "--frame-times": once a second the client writes on stderr the intervals between the
// frames it drew in that second and how many characters were in view, so that a load run
// can tell whether the frame pacing held ("kalvoria: frame times 51 : 16 15 17 ...").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kal {

class FrameTimes {
 public:
  // A frame drawn at tick `now` with `inView` characters in view; the line once a second
  // has passed since the line's first interval, else nothing.
  std::optional<std::string> Frame(uint32_t now, int inView);

 private:
  bool started_ = false;
  uint32_t last_ = 0, lineStart_ = 0;
  std::vector<uint32_t> intervals_;
};

}  // namespace kal
