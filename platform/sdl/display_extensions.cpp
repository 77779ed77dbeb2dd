/*
 * Asks SDL for the window's native X11 display and returns the names of its server extensions,
 * copied before Xlib's list is freed; with no window, another subsystem or a failed query the list
 * is empty.
 */
#include "platform/sdl/display_extensions.h"

#include <SDL_syswm.h>

namespace kal {

std::vector<std::string> DisplayExtensions(SDL_Window* window) {
  std::vector<std::string> names;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return names;
  int count = 0;
  char** list = XListExtensions(info.info.x11.display, &count);
  if (!list) return names;
  for (int i = 0; i < count; ++i) names.emplace_back(list[i]);
  XFreeExtensionList(list);
#else
  (void)window;
#endif
  return names;
}

}  // namespace kal
