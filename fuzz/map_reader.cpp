// The map-file reader: any bytes load into a consistent map, and a map that loaded whole
// writes back to a file that loads to the same tiles.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kal;
  if (LoadMapFromBytes(std::span<const uint8_t>(data, size))) {
    const auto written = WriteMapBytes(MapTiles());
    if (!LoadMapFromBytes(written) || WriteMapBytes(MapTiles()) != written) __builtin_trap();
  }
  ChangeArea(int(size % 256), int((size / 256) % 256));
  return 0;
}
