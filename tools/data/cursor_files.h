#pragma once
// Icon, cursor and animated cursor files of the demo data, written from drawn pictures:
// 32-bit colour with the transparency mask the system expects.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/data/pixel_image.h"

namespace kal::data {

// One picture as an icon file, or as a cursor file with its hot spot.
std::string IconFile(const Image& picture);
std::string CursorFile(const Image& picture, int hotX, int hotY);

// Cursor files shown one after another, each step for its sixtieths of a second.
struct CursorStep {
  uint32_t frame = 0;
  uint32_t jiffies = 0;
};
std::string AnimatedCursorFile(const std::vector<std::string>& cursorFiles, const std::vector<CursorStep>& steps);

// The game window's pointer: an arrow whose tip glints.
std::string GamePointerFile();

}  // namespace kal::data
