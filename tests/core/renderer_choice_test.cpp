/*
 * Checks which renderer path ChooseRendererPath picks from a video driver name and the display's
 * extension list. The cases expect the software path only for x11 displays whose list holds no
 * direct-rendering entry such as DRI2, DRI3 or NV-GLX, matched as whole names. The other drivers
 * tested get the accelerated path even with an empty list.
 */
#include "core/renderer_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace kal {
namespace {

TEST(RendererChoice, SoftwareOnlyOnAnXDisplayWithoutDirectRendering) {
  struct Case {
    const char* driver;
    std::vector<std::string_view> extensions;
    RendererPath expected;
  };
  const Case cases[] = {
      {"x11", {"BIG-REQUESTS", "GLX", "MIT-SHM", "RENDER"}, RendererPath::Software},  // a virtual framebuffer
      {"x11", {}, RendererPath::Software},
      {"x11", {"GLX", "DRI3", "Present"}, RendererPath::Accelerated},
      {"x11", {"GLX", "DRI2"}, RendererPath::Accelerated},
      {"x11", {"NV-CONTROL", "NV-GLX"}, RendererPath::Accelerated},
      {"x11", {"DRI3-like", "xDRI2"}, RendererPath::Software},  // whole names only
      {"wayland", {}, RendererPath::Accelerated},
      {"windows", {}, RendererPath::Accelerated},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseRendererPath(c.driver, c.extensions), c.expected) << c.driver << " " << c.extensions.size();
}

}  // namespace
}  // namespace kal
