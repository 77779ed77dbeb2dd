#pragma once
// The table from slash-command word to handler, and the shapes most commands share.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "protocol/argument_checks.h"
#include "protocol/typed_line.h"

namespace kal {

using CommandHandler = std::function<void(const TypedLine&)>;
using CommandTable = std::unordered_map<std::string, CommandHandler>;

enum class ConsoleStyle { Info, Usage, Alert };

// Prints a refusal or usage text; "Comando desconocido." is always in info style.
void PrintParserText(std::string_view text, ConsoleStyle style = ConsoleStyle::Usage);

enum class WhileDead { Allowed, Refused };

// A command without arguments; anything typed after the word is ignored.
CommandHandler NoArgs(void (*write)(), WhileDead dead = WhileDead::Allowed);

// A command whose argument is Rest as typed, sent only when the line has arguments;
// without one `usage` is printed (nothing when it is empty).
CommandHandler TextArg(void (*write)(std::string_view), std::string_view usage,
                       ConsoleStyle style = ConsoleStyle::Usage);

// Rest split at the first "@" into two parts, or nothing when it has no "@".
std::optional<std::pair<std::string, std::string>> SplitAtFirstAt(std::string_view text);

// The number of argument `index` (0-based) when it exists and fits `kind`.
std::optional<int64_t> NumberArg(const TypedLine& t, size_t index, NumberKind kind);

// Families of the table; each adds its commands.
void AddPlayerCommands(CommandTable& table);
void AddStaffCommands(CommandTable& table);
void AddSocialCommands(CommandTable& table);

}  // namespace kal
