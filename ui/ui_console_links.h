#pragma once
// Console links open through SDL's URL handler, never through a shell.
#include <string_view>

#include "core/console_links.h"

namespace kal {

// Opens a link that passes IsConsoleLink; returns false otherwise or on failure.
bool OpenConsoleLink(std::string_view link);

}  // namespace kal
