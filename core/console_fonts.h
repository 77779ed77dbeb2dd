#pragma once
// The console font table the server selects by number, and the colour-coded line format
// "text~red~green~blue~bold~italic".
#include <array>
#include <cstdint>
#include <string_view>

#include "core/console.h"

namespace kal {

struct ConsoleFont {
  uint8_t red = 0, green = 0, blue = 0;
  bool bold = false, italic = false;
};

inline constexpr int kConsoleFontCount = 30;

const std::array<ConsoleFont, kConsoleFontCount>& ConsoleFonts();
void InitConsoleFonts();

// A line in font `font` (0..29; the caller checks the range).
void PrintConsoleFont(ConsoleModel& console, std::string_view text, int font, bool newline);

// AddToConsole on the game window's console, starting a new line.
void PrintConsoleLine(std::string_view text, int red = 0, int green = 0, int blue = 0,
                      bool bold = false, bool italic = false);

// Prints a text that carries "~": field 1 in the colour and style of fields 2 to 6. When
// those fields are missing or not numbers, field 1 is printed in font `font` (0..29), so
// a player's chat can neither block the console nor show its tildes.
void PrintColorCodedLine(ConsoleModel& console, std::string_view text, int font, bool newline);

// "~" text or plain font, as the console-line messages print their text.
void PrintServerText(ConsoleModel& console, std::string_view text, int font, bool newline);

}  // namespace kal
