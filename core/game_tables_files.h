#pragma once
// Name tables read from data files in "\INIT\": spells, objects and creatures, numbered
// from 1 in file order. A missing file leaves its table empty; a file shorter than its
// count gives empty texts for the missing records; a number outside a table gives an
// empty text.
#include <string>
#include <string_view>
#include <vector>

namespace kal {

inline constexpr const char* kSpellNamesFile = "\\INIT\\Hechizos.dat";
inline constexpr const char* kObjectNamesFile = "\\INIT\\Obj.dat";
inline constexpr const char* kNpcNamesFile = "\\INIT\\NPC.dat";

struct SpellEntry {
  std::string Name;
  std::string Description;
  std::string MagicWords;  // shown over the caster's head
  std::string CasterText;
  std::string TargetText;
  std::string SelfText;
};

struct NpcEntry {
  std::string Name;         // not shown by the client
  std::string Description;  // shown over the creature's head
};

// Decoders of the file formats: entry i is number i + 1.
std::vector<SpellEntry> ParseSpellTable(std::string_view bytes);  // uint8 count
std::vector<std::string> ParseObjectTable(std::string_view bytes);  // int16 count
std::vector<NpcEntry> ParseNpcTable(std::string_view bytes);  // int16 count

// Encoders of the same layouts (the demo-data tool writes the files with them). A spell
// table holds at most 255 entries and the others at most 32767; extra entries are dropped.
std::string EncodeSpellTable(const std::vector<SpellEntry>& spells);
std::string EncodeObjectTable(const std::vector<std::string>& objects);
std::string EncodeNpcTable(const std::vector<NpcEntry>& npcs);

// Replace the table when the file exists; false (table untouched) when it does not.
bool LoadSpellNames();
bool LoadObjectNames();
bool LoadNpcNames();

const SpellEntry& SpellTable(int number);
const std::string& ObjectTable(int number);
const NpcEntry& NpcTable(int number);
int SpellCount();
int ObjectCount();
int NpcCount();

}  // namespace kal
