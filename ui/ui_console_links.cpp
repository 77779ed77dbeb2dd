/*
 * Opens console links through SDL, and only after IsConsoleLink accepts them.
 */
#include "ui/ui_console_links.h"

#include <SDL.h>

namespace kal {

bool OpenConsoleLink(std::string_view link) {
  if (!IsConsoleLink(link)) return false;
  // SDL_OpenURL returns 0 on success, so any other value gives false.
  return SDL_OpenURL(ConsoleLinkTarget(link).c_str()) == 0;
}

}  // namespace kal
