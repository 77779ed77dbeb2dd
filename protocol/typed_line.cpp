/*
 * Cuts a typed line at its first space into a command word and a remainder, then splits the
 * remainder at every single space. Repeated spaces therefore produce empty arguments.
 */
#include "protocol/typed_line.h"

#include "core/text_encoding.h"

namespace kal {
namespace {

// Trims only spaces, not tabs; text made only of spaces gives an empty view.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Example: "a  b" gives {"a", "", "b"}, a trailing space gives a trailing empty part, and empty
// text gives one empty part.
std::vector<std::string> SplitAtSpaces(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t space = text.find(' ', start);
    parts.emplace_back(text.substr(start, space - start));
    if (space == std::string_view::npos) return parts;
    start = space + 1;
  }
}

}  // namespace

TypedLine SplitTypedLine(std::string_view line) {
  TypedLine t;
  t.Line = line;
  const size_t space = line.find(' ');
  const std::string_view word = Trim(line.substr(0, space));
  // The " " fallback keeps Word[0] readable for the parser's switch; a line that starts with a
  // space also ends up here.
  t.Word = word.empty() ? " " : UpperCase(word);
  if (space != std::string_view::npos) {
    t.Rest = line.substr(space + 1);
    // Example: for "x   " Rest is two spaces, so Args is {"", "", ""} and ArgCount is 3, yet
    // HasArgs is false.
    t.HasArgs = t.Rest.find_first_not_of(' ') != std::string::npos;
    t.Args = SplitAtSpaces(t.Rest);
    t.ArgCount = t.Args.size();
  }
  return t;
}

}  // namespace kal
