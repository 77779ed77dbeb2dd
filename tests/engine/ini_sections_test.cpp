// The data files read in bulk (armas.dat, escudos.dat, colores.dat) must read every line
// as the settings reader does: the same text gives the same value through both.
#include "engine/ini_sections.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ini_file.h"
#include "core/text_encoding.h"

namespace kal {
namespace {

// UTF-8 here; the bulk reader gets it as the Windows-1252 bytes of a data file.
constexpr const char* kSample =
    "; comentario\r\n"
    "Suelto=fuera\r\n"
    "  [ Arma1 ]  \r\n"
    "Dir1 = 12 \r\n"
    "Comillas=\"  con espacios  \"\r\n"
    "Simples='x'\r\n"
    "Una=\"sin cierre\r\n"
    "Vacia=\r\n"
    "SinIgual\r\n"
    "Igual=a=b\r\n"
    ";Oculta=1\r\n"
    "Dir1=segunda\r\n"
    "\r\n"
    "[Año]\n"
    "Eñe=ñ\n"
    "[ARMA1]\n"
    "Tarde=no se ve\n"
    "[Sin cierre\n"
    "k=v\n";

TEST(IniSections, ReadsEveryLineAsTheSettingsReader) {
  const IniSections sections(Utf8ToCp1252(kSample));
  const std::pair<const char*, const char*> lookups[] = {
      {"ARMA1", "DIR1"},     {"arma1", "dir1"},    {"Arma1", "Comillas"}, {"Arma1", "Simples"},
      {"Arma1", "Una"},      {"Arma1", "Vacia"},   {"Arma1", "SinIgual"}, {"Arma1", "Igual"},
      {"Arma1", "Oculta"},   {"Arma1", "Suelto"},  {"Arma1", "Tarde"},    {"AÑO", "EÑE"},
      {"Sin cierre", "k"},   {"Nada", "Dir1"},
  };
  for (const auto& [section, key] : lookups) {
    SCOPED_TRACE(std::string(section) + "/" + key);
    const std::string bulk = Cp1252ToUtf8(sections.Value(Utf8ToCp1252(section), Utf8ToCp1252(key)));
    EXPECT_EQ(bulk, IniLookup(kSample, section, key));
  }
  EXPECT_EQ(sections.Value("ARMA1", "DIR1"), "12");  // the first key of a name wins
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
