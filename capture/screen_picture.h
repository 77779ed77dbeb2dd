#pragma once
// A picture of the game window as the platform hands it over: RGB bytes, top row first,
// rows packed (Width * 3 bytes each).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kal {

struct ScreenPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgb;
};

// Grabs the window's current picture; nothing when the platform cannot read it.
using ScreenGrabber = std::function<std::optional<ScreenPicture>()>;

}  // namespace kal
