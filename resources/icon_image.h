#pragma once
// Icon and cursor files decoded to RGBA pixels (the hand pointer of picture buttons,
// "Hand.ico", and the frames of the game window's animated pointer).
#include <cstdint>
#include <string_view>
#include <vector>

namespace kal {

struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // top row first
  int hotX = 0, hotY = 0;     // a cursor's hot spot; an icon has none
};

// The first image of an icon file held as a device-independent bitmap (1, 4, 8, 24 or 32
// bits with its transparency mask). Empty on anything malformed or unsupported.
IconImage DecodeIcon(std::string_view bytes);
// The same for a cursor file, with its hot spot (kept inside the picture).
IconImage DecodeCursor(std::string_view bytes);

}  // namespace kal
