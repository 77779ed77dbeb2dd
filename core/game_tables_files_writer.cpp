/*
 * Writes the three table layouts that ParseSpellTable, ParseObjectTable and ParseNpcTable read
 * back: a count, then each entry's texts in the same field order the parsers use.
 */
#include <algorithm>

#include "core/game_tables_files.h"
#include "core/settings_binary.h"

namespace kal {

std::string EncodeSpellTable(const std::vector<SpellEntry>& spells) {
  SettingsWriter out;
  // Clamped to what a uint8 count holds: 300 spells write a count of 255 and only the first 255
  // entries, so count and records agree.
  const size_t count = std::min<size_t>(spells.size(), 255);
  out.U8(static_cast<uint8_t>(count));
  for (size_t i = 0; i < count; ++i) {
    const SpellEntry& s = spells[i];
    for (const std::string* text : {&s.Name, &s.Description, &s.MagicWords, &s.CasterText,
                                    &s.TargetText, &s.SelfText})
      out.Text(*text);
  }
  return out.Bytes();
}

std::string EncodeObjectTable(const std::vector<std::string>& objects) {
  SettingsWriter out;
  const size_t count = std::min<size_t>(objects.size(), 32767);
  out.I16(static_cast<int16_t>(count));
  for (size_t i = 0; i < count; ++i) out.Text(objects[i]);
  return out.Bytes();
}

std::string EncodeNpcTable(const std::vector<NpcEntry>& npcs) {
  SettingsWriter out;
  const size_t count = std::min<size_t>(npcs.size(), 32767);
  out.I16(static_cast<int16_t>(count));
  for (size_t i = 0; i < count; ++i) {
    out.Text(npcs[i].Name);
    out.Text(npcs[i].Description);
  }
  return out.Bytes();
}

}  // namespace kal
