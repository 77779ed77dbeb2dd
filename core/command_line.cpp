/*
 * Turns the argument list into CommandLine flags. Long options are matched exactly and
 * case-sensitively. Every other argument is split at blanks and checked for the classic switches.
 */
#include "core/command_line.h"

#include <string_view>

#include "core/text_encoding.h"

namespace kal {
namespace {

void ReadClassicSwitches(std::string_view arg, CommandLine& result) {
  while (true) {
    const size_t blank = arg.find(' ');
    // substr with npos takes the rest of the argument as the last part. Upper-casing lets "/nores"
    // match. Two blanks in a row give an empty part, which matches nothing.
    if (UpperCase(arg.substr(0, blank)) == "/NORES") result.noResolutionChange = true;
    // "/UPTODATE" is accepted and changes nothing, like any other part.
    if (blank == std::string_view::npos) return;
    arg.remove_prefix(blank + 1);
  }
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, const char* environmentHome) {
  CommandLine result;
  // An empty KALVORIA_HOME is ignored. A --home argument read later overrides the environment
  // value.
  if (environmentHome && *environmentHome) result.homeFolder = environmentHome;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--windowed") {
      result.windowed = true;
    } else if (arg == "--timings") {
      result.timings = true;
    } else if (arg == "--frame-times") {
      result.frameTimes = true;
    } else if (arg == "--home") {
      // The value is taken with ++i, so it is never read as a switch. A missing or empty value
      // sets error, but parsing goes on.
      if (i + 1 < args.size() && !args[i + 1].empty()) {
        result.homeFolder = args[++i];
      } else {
        result.error = "--home necesita una carpeta";
      }
    } else if (arg.rfind("--home=", 0) == 0 && arg.size() > 7) {
      result.homeFolder = arg.substr(7);
    } else {
      ReadClassicSwitches(arg, result);
    }
  }
  return result;
}

std::string CommandLineUsage() {
  return "Uso: kalvoria [--home CARPETA] [--windowed] [--timings] [--frame-times] [/NORES] [/UPTODATE]\n"
         "  --home CARPETA  carpeta del programa (por defecto $KALVORIA_HOME o la del ejecutable)\n"
         "  --windowed      en ventana, sin la pregunta de pantalla completa\n"
         "  --timings       escribe en stderr cu\xC3\xA1nto tarda cada paso del arranque\n"
         "  --frame-times   escribe en stderr, cada segundo, los intervalos entre im\xC3\xA1genes\n"
         "  /NORES          no cambiar la resolucion de pantalla\n"
         "  /UPTODATE       aceptado, sin efecto\n"
         "  --help          muestra esta ayuda\n";
}

}  // namespace kal
