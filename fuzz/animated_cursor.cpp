// Arbitrary bytes as an animated cursor file: every chunk, count and frame is checked
// before it is used, and a decoded cursor only names frames it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "resources/animated_cursor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kal::AnimatedCursor cursor =
      kal::DecodeAnimatedCursor(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const kal::AnimatedCursor::Step& step : cursor.steps)
    if (step.frame >= cursor.frames.size() || step.ms == 0) std::abort();
  if (!cursor.Empty() && cursor.FrameAt(size).rgba.empty()) std::abort();
  return 0;
}
