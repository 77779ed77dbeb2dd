#pragma once
// Animated cursor files ("RIFF" / "ACON"): cursor frames, the order they show in and how
// long each step lasts, decoded to RGBA pictures with their hot spots.
#include <cstdint>
#include <string_view>
#include <vector>

#include "resources/icon_image.h"

namespace kal {

struct AnimatedCursor {
  struct Step {
    size_t frame = 0;
    uint32_t ms = 0;  // never 0
  };
  std::vector<IconImage> frames;
  std::vector<Step> steps;

  bool Empty() const { return steps.empty(); }
  // The frame shown `elapsedMs` after the animation started; the steps repeat.
  const IconImage& FrameAt(uint64_t elapsedMs) const;
};

// Empty on anything malformed or unsupported (frames held as raw bitmaps, a step naming a
// missing frame, more than 256 frames or 1024 steps).
AnimatedCursor DecodeAnimatedCursor(std::string_view bytes);

}  // namespace kal
