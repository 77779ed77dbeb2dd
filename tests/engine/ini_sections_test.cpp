// The data files read in bulk (armas.dat, escudos.dat, colores.dat) must read every line
// as the settings reader does: the same text gives the same value through both.
#include "engine/ini_sections.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ini_file.h"
#include "core/text_encoding.h"
#include "support/ini_sample.h"

namespace kal {
namespace {

TEST(IniSections, ReadsEveryLineAsTheSettingsReader) {
  // The bulk reader gets the Windows-1252 bytes of a data file.
  const IniSections sections(Utf8ToCp1252(test::kIniSample));
  const std::pair<const char*, const char*> lookups[] = {
      {"CONFIG", "NOTWALK"}, {"config", "notwalk"}, {"Config", "Comillas"}, {"Config", "Simples"},
      {"Config", "Una"},     {"Config", "Vacia"},   {"Config", "SinIgual"}, {"Config", "Igual"},
      {"Config", "Oculta"},  {"Config", "Suelto"},  {"Config", "Tarde"},    {"OTRA", "NotWalk"},
      {"AÑO", "EÑE"},        {"Sin cierre", "k"},   {"Nada", "NotWalk"},
  };
  for (const auto& [section, key] : lookups) {
    SCOPED_TRACE(std::string(section) + "/" + key);
    const std::string bulk = Cp1252ToUtf8(sections.Value(Utf8ToCp1252(section), Utf8ToCp1252(key)));
    EXPECT_EQ(bulk, IniLookup(test::kIniSample, section, key));
  }
  EXPECT_EQ(sections.Value("CONFIG", "NOTWALK"), "1");  // the first key of a name wins
  EXPECT_TRUE(sections.HasSection("sin cierre"));
  EXPECT_FALSE(sections.HasSection("Nada"));
}

TEST(IniSections, NumberIsWholeOrZero) {
  const std::pair<const char*, long long> cases[] = {
      {"12", 12}, {" +7 ", 7}, {"-3", -3}, {"", 0}, {"1.5", 0}, {"12a", 0}, {"abc", 0},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(IniNumber(text), number) << text;
}

}  // namespace
}  // namespace kal
