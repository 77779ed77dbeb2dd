/*
 * Builds slash-command handlers from plain writer functions: NoArgs and TextArg wrap a writer in a
 * closure that the CommandTable stores and later calls with each TypedLine, while PrintParserText,
 * SplitAtFirstAt and NumberArg serve the handlers' arguments.
 */
#include "protocol/command_table.h"

#include "protocol/parser_console.h"

namespace kal {

void PrintParserText(std::string_view text, ConsoleStyle style) {
  // The unknown-command text overrides whatever style the caller passed.
  if (text == kUnknownCommandText) style = ConsoleStyle::Info;
  switch (style) {
    case ConsoleStyle::Info:
      PrintInfo(text);
      break;
    case ConsoleStyle::Usage:
      PrintUsage(text);
      break;
    case ConsoleStyle::Alert:
      PrintAlert(text);
      break;
  }
}

CommandHandler NoArgs(void (*write)(), WhileDead dead) {
  return [write, dead](const TypedLine&) {
    // The dead check runs on each call, not when the handler is built.
    if (dead == WhileDead::Refused && RefusedWhileDead()) return;
    write();
  };
}

CommandHandler TextArg(void (*write)(std::string_view), std::string_view usage, ConsoleStyle style) {
  return [write, usage, style](const TypedLine& t) {
    if (t.HasArgs) {
      write(t.Rest);
    } else if (!usage.empty()) {
      PrintParserText(usage, style);
    }
  };
}

std::optional<std::pair<std::string, std::string>> SplitAtFirstAt(std::string_view text) {
  // Only the first "@" splits: "a@b@c" gives "a" and "b@c", and "@x" gives an empty first part.
  const size_t at = text.find('@');
  if (at == std::string_view::npos) return std::nullopt;
  return std::make_pair(std::string(text.substr(0, at)), std::string(text.substr(at + 1)));
}

std::optional<int64_t> NumberArg(const TypedLine& t, size_t index, NumberKind kind) {
  // A missing argument gives nothing without calling ParseNumberArg.
  if (index >= t.Args.size()) return std::nullopt;
  return ParseNumberArg(t.Args[index], kind);
}

}  // namespace kal
