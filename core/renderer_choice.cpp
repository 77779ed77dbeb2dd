#include "core/renderer_choice.h"

#include <algorithm>
#include <array>

namespace kal {

RendererPath ChooseRendererPath(std::string_view videoDriver,
                                std::span<const std::string_view> displayExtensions) {
  if (videoDriver != "x11") return RendererPath::Accelerated;
  // Mesa renders directly through DRI3 or DRI2; the NVIDIA driver through its own extension.
  constexpr std::array<std::string_view, 3> kDirect{"DRI3", "DRI2", "NV-GLX"};
  const bool direct = std::any_of(displayExtensions.begin(), displayExtensions.end(), [&](std::string_view e) {
    return std::find(kDirect.begin(), kDirect.end(), e) != kDirect.end();
  });
  return direct ? RendererPath::Accelerated : RendererPath::Software;
}

}  // namespace kal
