/*
 * Covers the fixed name tables, the head lists, the parsers for the spell, object and NPC data and
 * the loaders that read them from the init folder. Lookups outside a table's range return empty
 * values. SettingsWriter builds the binary inputs.
 */
#include <gtest/gtest.h>

#include "core/game_tables_files.h"
#include "core/game_tables_fixed.h"
#include "core/settings_binary.h"
#include "temp_program_folder.h"

namespace kal {
namespace {

// Valid numbers run from 1: races up to 5, classes up to 11 and skills up to 22. Anything else
// gives an empty name.
TEST(GameTables, FixedNamesAndOutOfRangeNumbers) {
  InitConstantTables();
  EXPECT_EQ(RaceName(1), "Humano");
  EXPECT_EQ(RaceName(5), "Enano");
  EXPECT_EQ(ClassName(11), "Pirata");
  EXPECT_EQ(SkillName(3), "Tácticas de combate");
  EXPECT_EQ(SkillName(22), "Resistencia Mágica");
  for (int bad : {0, -1, 6}) EXPECT_EQ(RaceName(bad), "") << bad;
  EXPECT_EQ(ClassName(12), "");
  EXPECT_EQ(SkillName(23), "");
}

// The lists keep gaps, such as the missing 105, and repeats, such as 275 twice. A race of 0 or 6,
// or a gender of 0 or 3, gives an empty list.
TEST(GameTables, HeadListsKeepTheirGapsAndRepeats) {
  InitHeadTables();
  EXPECT_EQ(HeadTables(1, kGenderMale).size(), 25u);
  EXPECT_EQ(HeadTables(1, kGenderMale).back(), 25);
  const std::vector<int16_t> elves{102, 103, 104, 106, 107, 108, 109, 110, 111};
  EXPECT_EQ(HeadTables(2, kGenderMale), elves);
  const std::vector<int16_t> darkElfWomen{270, 271, 272, 274, 275, 275};
  EXPECT_EQ(HeadTables(3, kGenderFemale), darkElfWomen);
  EXPECT_EQ(HeadTables(5, kGenderFemale), (std::vector<int16_t>{370, 371}));
  EXPECT_TRUE(HeadTables(0, kGenderMale).empty());
  EXPECT_TRUE(HeadTables(6, kGenderMale).empty());
  EXPECT_TRUE(HeadTables(1, 0).empty());
  EXPECT_TRUE(HeadTables(1, 3).empty());
}

// Writes a count byte, then `written` records of six texts, each ending in its record number, so
// the count can promise more records than the data holds.
std::string SpellFile(int count, int written) {
  SettingsWriter out;
  out.U8(static_cast<uint8_t>(count));
  for (int i = 1; i <= written; ++i)
    for (const char* field : {"Dardo", "desc", "OHL VOR", "Lanzas", "Te lanzan", "Te curas"})
      out.Text(std::string(field) + std::to_string(i));
  return out.Bytes();
}

// The fields read in order as Name, description, MagicWords, CasterText, TargetText and SelfText.
// A count of 255 with one record still gives 255 entries, and the missing ones are empty. A count
// of 0 and an empty input both give an empty table.
TEST(GameTables, SpellFileRecordsAndShortFiles) {
  auto spells = ParseSpellTable(SpellFile(2, 2));
  ASSERT_EQ(spells.size(), 2u);
  EXPECT_EQ(spells[1].Name, "Dardo2");
  EXPECT_EQ(spells[1].MagicWords, "OHL VOR2");
  EXPECT_EQ(spells[1].SelfText, "Te curas2");
  spells = ParseSpellTable(SpellFile(255, 1));  // the count promises more than is there
  ASSERT_EQ(spells.size(), 255u);
  EXPECT_EQ(spells[0].TargetText, "Te lanzan1");
  EXPECT_EQ(spells[254].Name, "");
  EXPECT_TRUE(ParseSpellTable(SpellFile(0, 0)).empty());
  EXPECT_TRUE(ParseSpellTable("").empty());
}

// A negative object count gives an empty table. For NPCs, texts pair up as name then description,
// so the second NPC's missing description reads as empty.
TEST(GameTables, ObjectAndNpcCountsAreBounded) {
  SettingsWriter objects;
  objects.I16(-3);
  objects.Text("Espada");
  EXPECT_TRUE(ParseObjectTable(objects.Bytes()).empty());

  SettingsWriter npcs;
  npcs.I16(2);
  npcs.Text("Lobo");
  npcs.Text("Un lobo gris");
  npcs.Text("Oso");
  const auto parsed = ParseNpcTable(npcs.Bytes());
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0].Description, "Un lobo gris");
  EXPECT_EQ(parsed[1].Name, "Oso");
  EXPECT_EQ(parsed[1].Description, "");
}

// Without obj.dat the loader returns false. Lookups start at 1, so ObjectTable(2) is the second
// name. 0, negative numbers, numbers past the count and 32767 all give empty values.
TEST(GameTables, LoadersReadTheDataFilesAndLookupsAreBounded) {
  test::TempProgramFolder home;
  EXPECT_FALSE(LoadObjectNames());  // missing: the table stays as it was
  SettingsWriter objects;
  objects.I16(2);
  objects.Text("Espada larga");
  objects.Text("Poción roja");
  home.Write("init/obj.dat", objects.Bytes());
  home.Write("init/Hechizos.dat", SpellFile(1, 1));
  home.Write("init/NPC.dat", std::string("\x01\x00\x00\x00\x03\x00Oso", 9));
  ASSERT_TRUE(LoadObjectNames());
  ASSERT_TRUE(LoadSpellNames());
  ASSERT_TRUE(LoadNpcNames());
  EXPECT_EQ(ObjectCount(), 2);
  EXPECT_EQ(ObjectTable(2), "Poción roja");
  EXPECT_EQ(SpellTable(1).CasterText, "Lanzas1");
  EXPECT_EQ(NpcTable(1).Description, "Oso");
  for (int bad : {0, -1, 3, 32767}) {
    EXPECT_EQ(ObjectTable(bad), "") << bad;
    EXPECT_EQ(SpellTable(bad).Name, "") << bad;
    EXPECT_EQ(NpcTable(bad).Description, "") << bad;
  }
}

}  // namespace
}  // namespace kal
