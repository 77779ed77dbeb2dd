/*
 * Routes each typed line by the first character of its command word. Words starting with '/' are
 * looked up in the command table, '-' yells and '\' whispers by name. Anything else is spoken as
 * typed.
 */
#include "protocol/typed_line_parser.h"

#include "protocol/chat_writers.h"
#include "protocol/command_table.h"
#include "protocol/parser_console.h"
#include "protocol/typed_line.h"
#include "protocol/whisper_by_name.h"

namespace kal {
namespace {

const CommandTable& Commands() {
  // Built once, on first use, from the three command groups.
  static const CommandTable table = [] {
    CommandTable t;
    AddPlayerCommands(t);
    AddStaffCommands(t);
    AddSocialCommands(t);
    return t;
  }();
  return table;
}

}  // namespace

void ProcessTypedLine(std::string_view line) {
  const TypedLine t = SplitTypedLine(line);
  // Word always has at least one character, so index 0 exists.
  switch (t.Word[0]) {
    case '/': {
      const auto command = Commands().find(t.Word);
      // An unknown command is dropped silently rather than spoken.
      if (command != Commands().end()) command->second(t);
      return;
    }
    case '-':
      // Uses Line, not Word, so the yelled text keeps its case and spacing; substr(1) drops the
      // '-'.
      if (!RefusedWhileDead()) WriteYell(t.Line.substr(1));
      return;
    case '\\':
      // The name is Word without the backslash, already upper-cased; the message is Rest as typed.
      if (!RefusedWhileDead()) WhisperByName(std::string_view(t.Word).substr(1), t.Rest);
      return;
    default:
      WriteTalk(t.Line);
      return;
  }
}

}  // namespace kal
