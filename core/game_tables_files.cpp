/*
 * Holds three name tables in one function-local static: each Load function reads its data file,
 * decodes it with the matching Parse function and replaces the whole table, and the lookup
 * functions map a 1-based number to an entry. Parsers size the table from the count at the head of
 * the file and stop filling at the end of the bytes, so short files leave default entries.
 */
#include "core/game_tables_files.h"

#include <optional>

#include "core/atomic_file.h"
#include "core/paths.h"
#include "core/settings_binary.h"

namespace kal {
namespace {

// Bigger than any real table; a larger file reads as one cut short.
constexpr size_t kDataFileMaxBytes = 64 * 1024 * 1024;

struct LoadedTables {
  std::vector<SpellEntry> spells;
  std::vector<std::string> objects;
  std::vector<NpcEntry> npcs;
};

LoadedTables& Tables() {
  static LoadedTables tables;
  return tables;
}

// A negative count means an empty table.
size_t CountFrom(int value) { return value > 0 ? static_cast<size_t>(value) : 0; }

// Number 1 is element 0; numbers below 1 or past the size get one shared default-constructed
// entry, so callers always receive a valid reference.
template <typename Table>
const typename Table::value_type& Entry(const Table& table, int number) {
  static const typename Table::value_type kEmpty{};
  if (number < 1 || static_cast<size_t>(number) > table.size()) return kEmpty;
  return table[static_cast<size_t>(number - 1)];
}

template <typename Table, typename Parse>
bool LoadTable(const char* gamePath, Table& table, Parse parse) {
  const std::optional<std::string> bytes = ReadFileBytes(ResolvePath(gamePath), kDataFileMaxBytes);
  // A read failure returns before assigning, so the previous table stays in place.
  if (!bytes) return false;
  table = parse(*bytes);
  return true;
}

}  // namespace

std::vector<SpellEntry> ParseSpellTable(std::string_view bytes) {
  SettingsReader in(bytes);
  // The count is a single byte, so at most 255 spells; the vector is sized first and filled in
  // place.
  std::vector<SpellEntry> spells(in.U8());
  for (SpellEntry& s : spells) {
    if (in.AtEnd()) break;  // the rest stay empty
    s.Name = in.Text();
    s.Description = in.Text();
    s.MagicWords = in.Text();
    s.CasterText = in.Text();
    s.TargetText = in.Text();
    s.SelfText = in.Text();
  }
  return spells;
}

std::vector<std::string> ParseObjectTable(std::string_view bytes) {
  SettingsReader in(bytes);
  // A negative int16 count becomes 0 through CountFrom, giving an empty table rather than a huge
  // allocation.
  std::vector<std::string> objects(CountFrom(in.I16()));
  for (std::string& name : objects) {
    if (in.AtEnd()) break;
    name = in.Text();
  }
  return objects;
}

std::vector<NpcEntry> ParseNpcTable(std::string_view bytes) {
  SettingsReader in(bytes);
  std::vector<NpcEntry> npcs(CountFrom(in.I16()));
  for (NpcEntry& npc : npcs) {
    if (in.AtEnd()) break;
    npc.Name = in.Text();
    npc.Description = in.Text();
  }
  return npcs;
}

bool LoadSpellNames() { return LoadTable(kSpellNamesFile, Tables().spells, ParseSpellTable); }
bool LoadObjectNames() { return LoadTable(kObjectNamesFile, Tables().objects, ParseObjectTable); }
bool LoadNpcNames() { return LoadTable(kNpcNamesFile, Tables().npcs, ParseNpcTable); }

const SpellEntry& SpellTable(int number) { return Entry(Tables().spells, number); }
const std::string& ObjectTable(int number) { return Entry(Tables().objects, number); }
const NpcEntry& NpcTable(int number) { return Entry(Tables().npcs, number); }
int SpellCount() { return static_cast<int>(Tables().spells.size()); }
int ObjectCount() { return static_cast<int>(Tables().objects.size()); }
int NpcCount() { return static_cast<int>(Tables().npcs.size()); }

}  // namespace kal
