#pragma once
// The client's command line: the classic switches "/NORES" (never change the display
// mode) and "/UPTODATE" (accepted, no effect), plus "--home DIR" for the program folder
// (else the environment's KALVORIA_HOME), "--windowed" (answers the start-up question
// about full screen with No without asking: scripts and tests that cannot press a key),
// "--timings" (how long each start-up step takes, on stderr), "--frame-times" (the
// intervals between frames and the characters in view, once a second, on stderr) and "--help".
#include <optional>
#include <string>
#include <vector>

namespace kal {

struct CommandLine {
  bool noResolutionChange = false;
  bool windowed = false;
  bool timings = false;
  bool frameTimes = false;
  bool help = false;
  std::optional<std::string> homeFolder;
  std::string error;  // set when an option is missing its value
};

// `args` without the program name. Each argument is split at single blanks and each part
// compared in upper case; unknown parts are ignored. `environmentHome` is the value of
// KALVORIA_HOME, or null.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const char* environmentHome);

// The text "--help" prints.
std::string CommandLineUsage();

}  // namespace kal
