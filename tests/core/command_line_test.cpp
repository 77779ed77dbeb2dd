/*
 * ParseCommandLine reads the argument list together with the home folder taken from the
 * environment, which may be null. It returns the switches, the home folder, a help flag and an
 * error text.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

// Switches match regardless of case but only as whole words. Arguments are split at single blanks,
// so "a /NORES" matches, while a tab is not a separator, so "/NORES\t" does not. An empty list
// gives false, and no case sets an error.
TEST(CommandLine, ClassicSwitches) {
  struct Case {
    std::vector<std::string> args;
    bool noRes;
  };
  const Case cases[] = {
      {{"/NORES"}, true},         {{"/nores"}, true},
      {{"/NoRes", "/UPTODATE"}, true}, {{"/UPTODATE"}, false},
      {{"/NORESX"}, false},       {{"x/NORES"}, false},
      {{"a /NORES"}, true},       {{"a  /nores b"}, true},  // split at single blanks
      {{"/NORES\t"}, false},      {{}, false},
  };
  for (const Case& c : cases) {
    const CommandLine cl = ParseCommandLine(c.args, nullptr);
    EXPECT_EQ(cl.noResolutionChange, c.noRes) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_TRUE(cl.error.empty());
  }
}

// An empty environment value counts as absent. --home takes the next argument whole, so the NORES
// inside the folder is not read as a switch. A bare --home sets an error. /TIMINGS is not
// accepted, and --timings does not set frameTimes.
TEST(CommandLine, HomeFolderAndHelp) {
  EXPECT_FALSE(ParseCommandLine({}, nullptr).homeFolder);
  EXPECT_FALSE(ParseCommandLine({}, "").homeFolder);
  EXPECT_EQ(ParseCommandLine({}, "/env/home").homeFolder, "/env/home");
  // The command line wins over the environment, and the folder is not read as switches.
  const CommandLine cl = ParseCommandLine({"--home", "/mi carpeta/NORES", "/NORES"}, "/env");
  EXPECT_EQ(cl.homeFolder, "/mi carpeta/NORES");
  EXPECT_TRUE(cl.noResolutionChange);
  EXPECT_EQ(ParseCommandLine({"--home=/x"}, nullptr).homeFolder, "/x");
  EXPECT_FALSE(ParseCommandLine({"--home"}, nullptr).error.empty());
  EXPECT_TRUE(ParseCommandLine({"--help"}, nullptr).help);
  EXPECT_TRUE(ParseCommandLine({"--windowed", "--timings"}, nullptr).timings);
  EXPECT_FALSE(ParseCommandLine({"/TIMINGS"}, nullptr).timings);
  EXPECT_TRUE(ParseCommandLine({"--frame-times"}, nullptr).frameTimes);
  EXPECT_FALSE(ParseCommandLine({"--timings"}, nullptr).frameTimes);
  EXPECT_FALSE(CommandLineUsage().empty());
}

}  // namespace
}  // namespace kal
