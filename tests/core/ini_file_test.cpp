#include "core/ini_file.h"

#include <gtest/gtest.h>

#include "support/ini_sample.h"
#include "temp_program_folder.h"

namespace kal {
namespace {

using test::kIniSample;

TEST(IniFile, LookupSemantics) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"CONFIG", "NOTWALK", "1"},  // case-insensitive, trimmed, the first of a name
      {"config", "notwalk", "1"},
      {"OTRA", "NOTWALK", "2"},    // LF-only lines
      {"CONFIG", "Comillas", "  con espacios  "},
      {"CONFIG", "Simples", "x"},
      {"CONFIG", "Una", "\"sin cierre"},
      {"CONFIG", "Vacia", ""},
      {"CONFIG", "SinIgual", ""},
      {"CONFIG", "Igual", "a=b"},
      {"CONFIG", "Oculta", ""},    // commented out
      {"CONFIG", "Suelto", ""},    // before any section
      {"CONFIG", "Tarde", ""},     // only the first section of a name is searched
      {"AÑO", "eñe", "ñ"},         // accented letters too
      {"Sin cierre", "k", "v"},
      {"NADA", "NOTWALK", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IniLookup(kIniSample, c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(IniFile, UpdateKeepsEveryOtherLine) {
  const std::string before = "; hola\r\n[A]\r\nuno=1\r\n\r\n[B]\r\ndos=2\r\n";
  // Replace in place, keeping the stored spelling of the key.
  EXPECT_EQ(IniUpdate(before, "a", "UNO", "9"), "; hola\r\n[A]\r\nuno=9\r\n\r\n[B]\r\ndos=2\r\n");
  // A new key goes at the end of its section, before the blank line.
  EXPECT_EQ(IniUpdate(before, "A", "tres", "3"),
            "; hola\r\n[A]\r\nuno=1\r\ntres=3\r\n\r\n[B]\r\ndos=2\r\n");
  // A new section goes at the end; LF-only files come back with CRLF.
  EXPECT_EQ(IniUpdate("[B]\ndos=2", "C", "k", "v"), "[B]\r\ndos=2\r\n[C]\r\nk=v\r\n");
  EXPECT_EQ(IniUpdate("", "CONFIG", "NOTWALK", "0"), "[CONFIG]\r\nNOTWALK=0\r\n");
}

TEST(IniFile, UpdateRefusesTextsThatWouldAddLines) {
  for (const auto& [section, key, value] : std::vector<std::array<std::string, 3>>{
           {"A", "k", "x\r\n[B]"}, {"A]", "k", "v"}, {"A", "k=1", "v"}, {"A", "", "v"},
           {"A", ";k", "v"}, {"A", " k", "v"}, {"A\n", "k", "v"}, {"A", "k", std::string("a\0b", 3)}}) {
    EXPECT_FALSE(IniUpdate("", section, key, value)) << section << "/" << key;
  }
}

TEST(IniFile, FilesRoundTripInWindows1252AndCapValuesAt499Characters) {
  test::TempProgramFolder home;
  const auto file = home.Root() / "INIT" / "ConfigKV.DAT";
  EXPECT_EQ(ReadIniValue(file, "CONFIG", "NOTWALK"), "");  // missing file
  ASSERT_TRUE(WriteIniValue(file, "CONFIG", "Nombre", "Ñandú"));
  EXPECT_EQ(home.Read("INIT/ConfigKV.DAT"), "[CONFIG]\r\nNombre=\xD1" "and\xFA\r\n");
  EXPECT_EQ(ReadIniValue(file, "config", "NOMBRE"), "Ñandú");

  const std::string longValue = std::string(498, 'a') + "ñb";
  ASSERT_TRUE(WriteIniValue(file, "CONFIG", "Largo", longValue));
  EXPECT_EQ(ReadIniValue(file, "CONFIG", "Largo"), std::string(498, 'a') + "ñ");
  EXPECT_EQ(ReadIniString(file, "CONFIG", "Largo"), longValue);
  EXPECT_EQ(ReadIniValue(file, "CONFIG", "Nombre"), "Ñandú");  // the other line is kept
  // A write that cannot land changes nothing, and no temporary file is left behind.
  EXPECT_FALSE(WriteIniValue(file.parent_path(), "CONFIG", "k", "v"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

}  // namespace
}  // namespace kal
