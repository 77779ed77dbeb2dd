/*
 * Tests the custom chat messages. IsValidMessage trims its argument in place and accepts at most
 * 120 characters from a limited set. Load reads ten lines of Windows-1252 text, turning them into
 * UTF-8 and blanking any invalid line. Save writes them back as Windows-1252, always ten lines
 * ending in CRLF.
 */
#include "core/custom_messages.h"

#include <gtest/gtest.h>

#include "core/temp_program_folder.h"

namespace kal {
namespace {

TEST(CustomMessages, Validity) {
  const struct {
    std::string text;
    bool valid;
    std::string trimmed;
  } cases[] = {
      {"   ", true, ""},
      {"  hola  ", true, "hola"},
      {std::string(120, 'a'), true, std::string(120, 'a')},
      {std::string(121, 'a'), false, ""},
      {"a\tb", false, ""},
      {"\xE2\x82\xAC", false, ""},  // the euro sign, code 128
      {"\xC2\xBF" "ma\xC3\xB1" "ana?", true, "\xC2\xBF" "ma\xC3\xB1" "ana?"},
      {"\xC3\xA7", false, ""},  // accented letter outside the accepted set
  };
  // The text is copied because IsValidMessage trims it in place; the trimmed text is checked only
  // for valid messages.
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(clsCustomMessages::IsValidMessage(text), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(text, c.trimmed);
    }
  }
}

TEST(CustomMessages, LoadsTenLinesOfWindows1252AndDropsInvalidOnes) {
  test::TempProgramFolder folder;
  // The tab line fails the check and loads as empty. Only the first ten lines are read, so "linea
  // 10" and "linea 11" are dropped.
  std::string file = "  uno  \r\n\t\r\nma\xF1" "ana\r\n";
  for (int i = 3; i < 12; ++i) file += "linea " + std::to_string(i) + "\r\n";
  folder.Write("init/messages.txt", file);
  clsCustomMessages m;
  m.Load();
  EXPECT_EQ(m.Message(0), "uno");
  EXPECT_EQ(m.Message(1), "");
  EXPECT_EQ(m.Message(2), "ma\xC3\xB1" "ana");
  EXPECT_EQ(m.Message(9), "linea 9");
  EXPECT_EQ(m.Message(10), "");
  // Index 10 and index -1 are outside the ten lines and read as empty.
  EXPECT_EQ(m.Message(-1), "");

  ASSERT_TRUE(m.Save());
  std::string expected = "uno\r\n\r\nma\xF1" "ana\r\n";
  for (int i = 3; i < 10; ++i) expected += "linea " + std::to_string(i) + "\r\n";
  EXPECT_EQ(folder.Read("init/messages.txt"), expected);
}

TEST(CustomMessages, MissingFileAndEmptySaveWriteTenLines) {
  test::TempProgramFolder folder;
  clsCustomMessages m;
  m.Load();
  // An invalid message is refused, while an index outside the ten is accepted and ignored. The
  // saved file holds only the trimmed "hola" in the fifth line.
  EXPECT_FALSE(m.SetMessage(3, "a\tb"));
  EXPECT_TRUE(m.SetMessage(4, " hola "));
  EXPECT_TRUE(m.SetMessage(12, "\t"));  // ignored index
  ASSERT_TRUE(m.Save());
  EXPECT_EQ(folder.Read("init/messages.txt"), "\r\n\r\n\r\n\r\nhola\r\n\r\n\r\n\r\n\r\n\r\n");
}

}  // namespace
}  // namespace kal
