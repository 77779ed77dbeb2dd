// Arbitrary bytes as an icon file: every size and offset is checked against the data
// before a pixel is read, and a decoded image holds exactly its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "resources/icon_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kal::IconImage image = kal::DecodeIcon(std::string_view(reinterpret_cast<const char*>(data), size));
  if (image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) std::abort();
  return 0;
}
