#pragma once
// Every line typed into the game window's chat box: "/WORD ..." is a command, "-text" is
// shouted, "\name text" whispered to a character in view, anything else said aloud.
#include <string_view>

namespace kal {

void ProcessTypedLine(std::string_view line);

}  // namespace kal
