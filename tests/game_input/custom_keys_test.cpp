/*
 * Tests key bindings: the readable key names, the rules for changing a binding, and loading,
 * repairing and saving the bindings file. The file stores each action's code as two little-endian
 * bytes in action order, so the 29 default codes take 58 bytes. LoadOrRepair keeps a valid custom
 * file and rewrites a short or invalid one with the defaults; a missing file leaves the defaults
 * in memory and creates no folder.
 */
#include "core/custom_keys.h"

#include <gtest/gtest.h>

#include "core/temp_program_folder.h"

namespace kal {
namespace {

// Writes each code as its low byte and then its high byte: 38 becomes 0x26, 0x00.
std::string Codes(std::initializer_list<int> codes) {
  std::string bytes;
  for (int c : codes) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
  }
  return bytes;
}

// The default table in action order, 29 codes, as a repaired file holds it.
std::string DefaultFile() {
  return Codes({38, 40, 37, 39, 77, 83, 70, 76, 78, 65, 69, 68, 82, 106, 35, 79, 84, 85, 17, 13, 46, 123,
                116, 117, 118, 119, 115, 67, 116});
}

TEST(CustomKeys, ReadableNames) {
  const struct {
    int code;
    const char* name;
  } cases[] = {{65, "A"}, {90, "Z"}, {96, "0 (teclado num\xC3\xA9" "rico)"}, {112, "F1"}, {127, "F16"},
               {106, "* (teclado numerico)"}, {108, "Enter (teclado num\xC3\xA9" "rico)"}, {13, "Enter"},
               {32, "Barra Espaciadora"}, {46, "Suprimir"}, {48, ""}, {57, ""}, {0, ""}, {255, ""}, {-1, ""}};
  // Codes without a name, such as the main-keyboard digits 48 and 57, 0, 255 and -1, give an empty
  // string.
  for (const auto& c : cases) EXPECT_EQ(clsCustomKeys::ReadableName(c.code), c.name) << c.code;
}

TEST(CustomKeys, TableRefusesBadIndexesUnnamedAndTakenKeys) {
  clsCustomKeys keys;
  // Indexes 0 and 30 are outside the table: reading them gives 0, and setting 30 fails.
  EXPECT_EQ(keys.BindedKey(0), 0);
  EXPECT_EQ(keys.BindedKey(30), 0);
  EXPECT_FALSE(keys.SetBindedKey(30, 71));
  EXPECT_FALSE(keys.SetBindedKey(1, 49));   // main-keyboard digit: no name
  // A code already bound elsewhere is refused, and the old binding stays.
  EXPECT_FALSE(keys.SetBindedKey(23, 116)); // F5 belongs to action 29
  EXPECT_EQ(keys.BindedKey(23), 116);
  EXPECT_TRUE(keys.SetBindedKey(1, 71));
  EXPECT_EQ(keys.BindedKey(kKeyWalkNorth), 71);
  // After action 1 takes code 71, its old code 38 is no longer assigned.
  EXPECT_FALSE(keys.KeyAssigned(38));
}

TEST(CustomKeys, FileLoadingAndRepair) {
  const struct {
    const char* what;
    bool write;
    std::string bytes;
    int expectedNorth;
    bool repaired;  // the file now holds the defaults
  } cases[] = {
      {"missing", false, "", 38, false},
      {"short", true, Codes({71, 40}), 38, true},
      {"invalid code", true, Codes({49}) + DefaultFile().substr(2), 38, true},
      {"custom", true, Codes({71}) + DefaultFile().substr(2), 71, false},
  };
  // Each case uses its own temporary program folder. A code 49 in the first entry makes the whole
  // file invalid and it is rewritten; a valid custom first entry of 71 is kept.
  for (const auto& c : cases) {
    test::TempProgramFolder folder;
    if (c.write) folder.Write("init/BindKeys.bin", c.bytes);
    clsCustomKeys keys;
    keys.LoadOrRepair();
    EXPECT_EQ(keys.BindedKey(kKeyWalkNorth), c.expectedNorth) << c.what;
    EXPECT_EQ(keys.BindedKey(kKeyMessage12), 116) << c.what;
    if (c.repaired) {
      EXPECT_EQ(folder.Read("init/BindKeys.bin"), DefaultFile()) << c.what;
    }
    if (!c.write) {
      EXPECT_FALSE(std::filesystem::exists(folder.Root() / "init")) << c.what;
    }
  }
}

TEST(CustomKeys, SavedTableRoundTripsThroughAnyCaseFolder) {
  test::TempProgramFolder folder;
  // Only an upper-case INIT folder exists, so saving and loading must find the folder whatever its
  // case; 58 bytes is the 29 entries at two bytes each.
  std::filesystem::create_directories(folder.Root() / "INIT");
  clsCustomKeys keys;
  ASSERT_TRUE(keys.SetBindedKey(kKeyAttack, 32));
  ASSERT_TRUE(keys.SaveCustomKeys());
  EXPECT_EQ(folder.Read("INIT/BindKeys.bin").size(), 58u);
  clsCustomKeys again;
  EXPECT_TRUE(again.LoadCustomKeys());
  EXPECT_EQ(again.BindedKey(kKeyAttack), 32);
}

}  // namespace
}  // namespace kal
