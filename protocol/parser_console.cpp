/*
 * Prints parser console lines in three fixed colour and weight styles, and refuses commands for a
 * dead user.
 */
#include "protocol/parser_console.h"

#include "core/console_fonts.h"
#include "core/session_state.h"

namespace kal {

void PrintInfo(std::string_view text) { PrintConsoleLine(text, 65, 190, 156, false, false); }
void PrintUsage(std::string_view text) { PrintConsoleLine(text, 255, 255, 255, false, false); }
void PrintAlert(std::string_view text) { PrintConsoleLine(text, 32, 51, 223, true, true); }

bool RefusedWhileDead() {
  // A living user gets false with nothing printed.
  if (!Session().UserDead) return false;
  PrintInfo(kDeadText);
  return true;
}

}  // namespace kal
