/*
 * ConsoleModel keeps the console text along with styled runs. AddToConsole takes the text, a
 * colour, bold, italic and a newline flag.
 */
#include "core/console.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

// The newline flag on "uno" adds nothing before it but separates it from "dos". A red value of -1
// reuses the previous run's colour.
TEST(Console, NewlineOnlyBetweenTexts) {
  ConsoleModel c;
  AddToConsole(c, "uno", 255, 0, 0, true, false, true);
  AddToConsole(c, "dos", 0, 255, 0, false, false, true);
  AddToConsole(c, " tres", -1, 0, 0, false, true, false);
  EXPECT_EQ(c.Text(), "uno\r\ndos tres");
  ASSERT_EQ(c.Runs().size(), 3u);
  EXPECT_EQ(c.Runs()[0].color, RGB(255, 0, 0));
  EXPECT_TRUE(c.Runs()[0].bold);
  EXPECT_EQ(c.Runs()[2].color, RGB(0, 255, 0));  // -1 keeps the current colour
  EXPECT_TRUE(c.Runs()[2].italic);
}

// 500 + 2 + 499 = 1001 characters are kept. Adding "c" drops the oldest line with its CRLF, and
// the b run keeps its colour and bold as the new first run.
TEST(Console, TrimDropsOldestLineKeepingStyles) {
  ConsoleModel c;
  AddToConsole(c, std::string(500, 'a'), 1, 2, 3, false, false, true);
  AddToConsole(c, std::string(499, 'b'), 4, 5, 6, true, false, true);
  EXPECT_EQ(c.CharacterCount(), 1001u);
  AddToConsole(c, "c", 7, 8, 9, false, false, true);
  EXPECT_EQ(c.Text(), std::string(499, 'b') + "\r\nc");
  EXPECT_EQ(c.Runs()[0].color, RGB(4, 5, 6));
  EXPECT_TRUE(c.Runs()[0].bold);
}

// With no line break to cut at, the first character is dropped, and the ñ goes whole.
TEST(Console, TrimWithoutLineBreakDropsFirstCharacter) {
  ConsoleModel c;
  AddToConsole(c, "ñ" + std::string(1000, 'x'), 0, 0, 0, false, false, false);
  AddToConsole(c, "y", 0, 0, 0, false, false, false);
  EXPECT_EQ(c.Text(), std::string(1000, 'x') + "y");
}

}  // namespace
}  // namespace kal
