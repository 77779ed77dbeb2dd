/*
 * Reads and writes the weapon, shield and name-colour INI texts, and loads them from the game
 * folder into the loadable tables. Weapons and shields share one template: a count under [INIT],
 * then for each entry the graphic of each of four headings, stored as a stopped instance. Colours
 * are read by section name: numbered ranks, then citizens and criminals. The loaders read the
 * whole file first and parse it even when it is missing. The weapon and shield loaders fail when
 * either the file or its count is missing or refused.
 */
#include "engine/equipment_files.h"

#include <vector>

#include "core/dialogs.h"
#include "core/paths.h"
#include "engine/byte_reader.h"
#include "engine/grh_tables_loader.h"
#include "engine/ini_sections.h"

namespace kal {

namespace {

template <class Info>
bool ReadWalkTable(std::string_view ini, const char* countKey, const char* sectionPrefix,
                   IndexedTable<Info>& table) {
  // Cleared first, so a refused count leaves the table empty rather than stale.
  table.Clear();
  const IniSections sections(ini);
  const long long count = IniNumber(sections.Value("INIT", countKey));
  // A negative count or one above kMaxEquipmentCount fails; 0 succeeds with no entries, since
  // Reset(1, 0) allocates nothing.
  if (count < 0 || count > kMaxEquipmentCount) return false;
  // Entries are numbered 1..count, matching the section names; for example, a count of 3 reads
  // [ARMA1]..[ARMA3].
  table.Reset(1, int32_t(count));
  for (int32_t index = 1; index <= int32_t(count); ++index) {
    const std::string section = sectionPrefix + std::to_string(index);
    Info& info = *table.Find(index);
    // Heading slot 0 stays empty; Dir1..Dir4 fill slots 1..4.
    for (int heading = 1; heading < kHeadingSlots; ++heading) {
      long long grh = IniNumber(sections.Value(section, "Dir" + std::to_string(heading)));
      // A value outside int32 becomes 0, which means no graphic.
      if (grh < INT32_MIN || grh > INT32_MAX) grh = 0;
      SetGrhIndex(info.Walk[size_t(heading)], int32_t(grh), 0);
    }
  }
  return true;
}

template <class Info>
std::string WriteWalkTable(const IndexedTable<Info>& table, const char* countKey,
                           const char* sectionPrefix) {
  // An empty table writes a count of 0; otherwise the last index, which equals the count for a
  // table that starts at 1.
  const int32_t count = table.Size() ? table.Last() : 0;
  // Lines end in CRLF, as in the game's files.
  std::string out = "[INIT]\r\n" + std::string(countKey) + "=" + std::to_string(count) + "\r\n";
  for (int32_t index = 1; index <= count; ++index) {
    out += "\r\n[" + std::string(sectionPrefix) + std::to_string(index) + "]\r\n";
    for (int heading = 1; heading < kHeadingSlots; ++heading)
      out += "Dir" + std::to_string(heading) + "=" +
             std::to_string(table.Find(index)->Walk[size_t(heading)].GrhIndex) + "\r\n";
  }
  return out;
}

uint8_t ColorByte(std::string_view value) {
  const long long number = IniNumber(value);
  // Out-of-range values such as 300 or -1 read as 0 instead of wrapping.
  return number >= 0 && number <= 255 ? uint8_t(number) : 0;
}

RgbColor ReadColor(const IniSections& sections, const std::string& section) {
  return {ColorByte(sections.Value(section, "R")), ColorByte(sections.Value(section, "G")),
          ColorByte(sections.Value(section, "B"))};
}

std::string ColorSection(const std::string& name, RgbColor c) {
  return "[" + name + "]\r\nR=" + std::to_string(c.R) + "\r\nG=" + std::to_string(c.G) +
         "\r\nB=" + std::to_string(c.B) + "\r\n\r\n";
}

std::string ReadText(std::string_view gamePath, bool& found) {
  std::vector<uint8_t> bytes;
  // `found` reports whether the file was read; the text is returned either way, empty when nothing
  // was read.
  found = ReadWholeFile(ResolvePath(gamePath), bytes);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

bool ReadWeapons(std::string_view ini, IndexedTable<WeaponInfo>& table) {
  return ReadWalkTable(ini, "NumArmas", "ARMA", table);
}
std::string WriteWeapons(const IndexedTable<WeaponInfo>& table) {
  return WriteWalkTable(table, "NumArmas", "ARMA");
}
bool ReadShields(std::string_view ini, IndexedTable<ShieldInfo>& table) {
  return ReadWalkTable(ini, "NumEscudos", "ESC", table);
}
std::string WriteShields(const IndexedTable<ShieldInfo>& table) {
  return WriteWalkTable(table, "NumEscudos", "ESC");
}

void ReadColors(std::string_view ini, std::array<RgbColor, kCharColorCount>& colors) {
  const IniSections sections(ini);
  for (int rank = 0; rank < kCitizenColor; ++rank)
    colors[size_t(rank)] = ReadColor(sections, std::to_string(rank));
  colors[kCitizenColor] = ReadColor(sections, "CI");
  colors[kCriminalColor] = ReadColor(sections, "CR");
}

std::string WriteColors(const std::array<RgbColor, kCharColorCount>& colors) {
  std::string out;
  for (int rank = 0; rank < kCitizenColor; ++rank)
    out += ColorSection(std::to_string(rank), colors[size_t(rank)]);
  // The writer puts CR before CI; the reader looks both up by name, so the order has no effect on
  // reading.
  out += ColorSection("CR", colors[kCriminalColor]);
  out += ColorSection("CI", colors[kCitizenColor]);
  return out;
}

bool LoadWeapons() {
  bool found = false;
  const std::string text = ReadText("\\init\\armas.dat", found);
  // Parsing comes before the found check, so a missing file still clears the table. True only when
  // the file was read and its count accepted.
  return ReadWeapons(text, LoadableWeaponTable()) && found;
}

bool LoadShields() {
  bool found = false;
  const std::string text = ReadText("\\init\\escudos.dat", found);
  return ReadShields(text, LoadableShieldTable()) && found;
}

void LoadColors() {
  bool found = false;
  const std::string text = ReadText("\\init\\colores.dat", found);
  // Reset to black before reading, so a missing file leaves every colour black.
  LoadableCharColors() = {};
  if (!found) {
    MsgBox("ERROR: no se ha podido cargar los colores. Falta el archivo colores.dat, reinstale "
           "el juego",
           MsgBoxButtons::OK, MsgBoxIcon::Critical);
    return;
  }
  ReadColors(text, LoadableCharColors());
}

}  // namespace kal
