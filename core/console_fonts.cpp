/*
 * Keeps a table of console font styles (colour, bold, italic) and prints text either by font index
 * or with colours coded into the text. PrintServerText sends any text containing '~' to
 * PrintColorCodedLine. That function reads the text and five numbers from tilde-separated fields,
 * and it falls back to the given font when the fields are malformed. Every path ends in
 * AddToConsole.
 */
#include "core/console_fonts.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace kal {
namespace {

constexpr std::array<ConsoleFont, kConsoleFontCount> kFonts{{
    {255, 255, 255, false, false}, {255, 0, 0, true, false},     {32, 51, 223, true, true},
    {65, 190, 156, false, false},  {65, 190, 156, true, false},  {130, 130, 130, true, false},
    {255, 191, 191, true, false},  {0, 255, 0, false, false},    {255, 255, 255, true, false},
    {0, 185, 0, false, false},     {228, 199, 27, false, false}, {130, 130, 255, true, false},
    {255, 60, 0, true, false},     {0, 200, 255, true, false},   {255, 50, 0, true, false},
    {0, 255, 0, true, false},      {255, 255, 255, false, true}, {30, 255, 30, true, false},
    {0, 0, 200, true, false},      {30, 150, 30, true, false},   {250, 250, 150, true, false},
    {255, 150, 50, true, false},   {255, 150, 50, false, false}, {255, 166, 0, true, false},
    {0, 255, 64, true, false},     {255, 251, 206, true, false}, {255, 222, 0, true, false},
    {130, 130, 130, true, false},  {255, 166, 0, true, false},   {255, 255, 255, true, false},
}};

// Filled before start-up runs too, so nothing prints black before InitConsoleFonts.
std::array<ConsoleFont, kConsoleFontCount> g_fonts = kFonts;

// "a~1~2" gives "a", "1" and "2"; text without '~' gives one field; "a~~" gives "a" and two empty
// fields.
std::vector<std::string_view> SplitTilde(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find('~', start);
    fields.push_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
    if (at == std::string_view::npos) return fields;
    start = at + 1;
  }
}

// A decimal field as the line format allows it: digits only, surrounding spaces ignored.
std::optional<long long> Number(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  // The 12-character limit keeps from_chars far from overflowing long long. A field that is empty
  // or only blanks is rejected.
  if (field.empty() || field.size() > 12) return std::nullopt;
  long long value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be consumed, so "1 2" fails. from_chars accepts a leading '-', so the
  // sign test rejects negatives, and a leading '+' fails to parse.
  if (ec != std::errc() || end != field.data() + field.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

const std::array<ConsoleFont, kConsoleFontCount>& ConsoleFonts() { return g_fonts; }

// Restores every font to the built-in table.
void InitConsoleFonts() { g_fonts = kFonts; }

void PrintConsoleFont(ConsoleModel& console, std::string_view text, int font, bool newline) {
  // The index is not range-checked, so font must lie inside the table.
  const ConsoleFont& f = g_fonts[static_cast<size_t>(font)];
  AddToConsole(console, text, f.red, f.green, f.blue, f.bold, f.italic, newline);
}

// Always prints to the main console and always starts a new line.
void PrintConsoleLine(std::string_view text, int red, int green, int blue, bool bold,
                      bool italic) {
  AddToConsole(MainConsole(), text, red, green, blue, bold, italic, true);
}

void PrintColorCodedLine(ConsoleModel& console, std::string_view text, int font, bool newline) {
  const std::vector<std::string_view> fields = SplitTilde(text);
  std::array<long long, 5> values{};
  // Six fields are needed, the text plus five numbers, and any fields after the sixth are ignored.
  // E.g. "Hola~300~0~0~1~0" prints "Hola" in red 255, green 0, blue 0, bold.
  bool wellFormed = fields.size() >= 6;
  for (size_t i = 0; wellFormed && i < values.size(); ++i) {
    const std::optional<long long> n = Number(fields[i + 1]);
    if (!n) wellFormed = false;
    else values[i] = *n;
  }
  // One bad number drops every code: "a~b" prints only "a", in the given font.
  if (!wellFormed) {
    PrintConsoleFont(console, fields[0], font, newline);
    return;
  }
  // Values above 255 are clamped; negatives were already rejected by Number.
  auto channel = [](long long v) { return static_cast<int>(v > 255 ? 255 : v); };
  AddToConsole(console, fields[0], channel(values[0]), channel(values[1]), channel(values[2]),
               values[3] != 0, values[4] != 0, newline);
}

void PrintServerText(ConsoleModel& console, std::string_view text, int font, bool newline) {
  // Text without '~' skips the splitting and prints in the given font.
  if (text.find('~') != std::string_view::npos) PrintColorCodedLine(console, text, font, newline);
  else PrintConsoleFont(console, text, font, newline);
}

}  // namespace kal
