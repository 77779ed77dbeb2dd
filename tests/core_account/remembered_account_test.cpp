// The remembered account: ticked and unticked saves, the password never in the clear,
// an older clear file taken over, and damaged files read as nothing remembered.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/paths.h"
#include "core/remembered_account.h"
#include "core/views/account_creation.h"

namespace kal {
namespace {

// Each test gets its own folder named by process id and test name. The program folder sits inside
// it, and XDG_CONFIG_HOME points at a config folder beside it, so anything placed under the config
// home stays inside the test folder.
class RememberedAccountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kal_core_account_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    // Recursos is created up front because WriteFile opens DATOS.KV directly with an ofstream,
    // which creates no folders.
    std::filesystem::create_directories(folder_ / "program" / "Recursos");
    SetProgramFolder(folder_ / "program");
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path File() const { return folder_ / "program" / "Recursos" / "DATOS.KV"; }
  std::string FileText() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
  // Returns only the permission bits, or 0 when stat fails, so a missing file fails the 0600
  // checks instead of crashing.
  static unsigned Mode(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
  }

  std::filesystem::path folder_;
};

TEST_F(RememberedAccountTest, TickedKeepsNameAndPasswordSealedInPrivateFiles) {
  const std::string password = "S3cr\xC3\xA9to largo";
  // A ticked save keeps the name and state readable, stores the password only as a value after the
  // AESGCM1: prefix, and gives both the file and a 32-byte key file mode 0600.
  ASSERT_TRUE(SaveRememberedAccount(true, "juan", password));
  const std::string text = FileText();
  EXPECT_NE(text.find("[ACCOUNT]"), std::string::npos);
  EXPECT_NE(text.find("NAME=juan"), std::string::npos);
  EXPECT_NE(text.find("STATE=1"), std::string::npos);
  EXPECT_NE(text.find("PASSWD=AESGCM1:"), std::string::npos);
  EXPECT_EQ(text.find("S3cr"), std::string::npos);
  EXPECT_EQ(Mode(File()), 0600u);
  EXPECT_EQ(Mode(RememberedAccountKeyFile()), 0600u);
  EXPECT_EQ(std::filesystem::file_size(RememberedAccountKeyFile()), 32u);

  // With the key in place, reading back recovers the accented password exactly.
  const RememberedAccount read = ReadRememberedAccount();
  EXPECT_EQ(read.State, 1);
  EXPECT_EQ(read.Name, "juan");
  EXPECT_EQ(read.Password, password);

  // Each save seals anew: the same password never gives the same text twice.
  ASSERT_TRUE(SaveRememberedAccount(true, "juan", password));
  EXPECT_NE(FileText(), text);
}

TEST_F(RememberedAccountTest, UntickedWritesZeroIntoTheThreeKeys) {
  ASSERT_TRUE(SaveRememberedAccount(true, "juan", "clave"));
  // Unticking after a ticked save overwrites all three keys with 0 rather than leaving the earlier
  // name and sealed password.
  ASSERT_TRUE(SaveRememberedAccount(false, "juan", "clave"));
  const std::string text = FileText();
  EXPECT_NE(text.find("NAME=0"), std::string::npos);
  EXPECT_NE(text.find("PASSWD=0"), std::string::npos);
  EXPECT_NE(text.find("STATE=0"), std::string::npos);
  EXPECT_EQ(ReadRememberedAccount().State, 0);
}

TEST_F(RememberedAccountTest, AnOlderClearFileIsReadOnceAndSealedAtTheNextSave) {
  // An older file with a clear password and mode 0644, and an unrelated section after the account.
  WriteFile("[ACCOUNT]\r\nNAME=viejo\r\nPASSWD=claveclara\r\nSTATE=1\r\n[OTRA]\r\nX=1\r\n");
  ::chmod(File().c_str(), 0644);
  // A value without the sealed prefix is taken as it stands.
  const RememberedAccount read = ReadRememberedAccount();
  EXPECT_EQ(read.State, 1);
  EXPECT_EQ(read.Password, "claveclara");
  // The next save seals it, keeps the other section, and narrows the mode to 0600.
  ASSERT_TRUE(SaveRememberedAccount(true, read.Name, read.Password));
  const std::string text = FileText();
  EXPECT_EQ(text.find("claveclara"), std::string::npos);
  EXPECT_NE(text.find("[OTRA]\r\nX=1"), std::string::npos);  // other lines kept
  EXPECT_EQ(Mode(File()), 0600u);
  EXPECT_EQ(ReadRememberedAccount().Password, "claveclara");
}

TEST_F(RememberedAccountTest, DamagedOrMissingReadsAsNothingRemembered) {
  struct Case {
    const char* what;
    std::string file;  // empty: no file
  };
  const Case cases[] = {
      {"no file", ""},
      {"state not a number", "[ACCOUNT]\r\nNAME=a\r\nPASSWD=b\r\nSTATE=si\r\n"},
      {"no state", "[ACCOUNT]\r\nNAME=a\r\nPASSWD=b\r\n"},
      {"sealed value broken", "[ACCOUNT]\r\nNAME=a\r\nPASSWD=AESGCM1:zz\r\nSTATE=1\r\n"},
      {"sealed under another key", "[ACCOUNT]\r\nNAME=a\r\nPASSWD=AESGCM1:"
                                   "000102030405060708090a0b0c0d0e0f101112131415161718191a1b\r\nSTATE=1\r\n"},
  };
  // A prior save makes a key exist, so the last case fails because its value does not open under
  // that key rather than for lack of one.
  ASSERT_TRUE(SaveRememberedAccount(true, "x", "y"));  // a key exists
  for (const Case& c : cases) {
    // Each case starts with no file, then writes its text if it has one.
    std::filesystem::remove(File());
    if (!c.file.empty()) WriteFile(c.file);
    // Each damage, from a missing file to a broken sealed value, reads as state 0.
    EXPECT_EQ(ReadRememberedAccount().State, 0) << c.what;
  }
}

TEST_F(RememberedAccountTest, WithoutItsKeyTheSealedPasswordIsNotRemembered) {
  ASSERT_TRUE(SaveRememberedAccount(true, "juan", "clave"));
  // With the key file gone, the sealed value cannot be opened; the read gives state 0 and an empty
  // password rather than any stored text.
  std::filesystem::remove(RememberedAccountKeyFile());
  const RememberedAccount read = ReadRememberedAccount();
  EXPECT_EQ(read.State, 0);
  EXPECT_EQ(read.Password, "");
}

TEST_F(RememberedAccountTest, RaceModifiersFromCharInfo) {
  InitConstantTables();
  std::filesystem::create_directories(folder_ / "program" / "INIT");
  std::ofstream(folder_ / "program" / "INIT" / "charinfo.DAT")
      << "[MODRAZA]\r\nElfoOscuroFuerza=-1\r\nHumanoAgilidad=+2\r\nEnanoCarisma=9999\r\nGnomoFuerza=x\r\n";
  const RaceModifierTable table = ReadRaceModifiers();
  // Rows are race numbers and columns attribute positions from 0, as these lookups pair each key
  // with its cell.
  EXPECT_EQ(table[3][0], -1);
  EXPECT_EQ(table[1][1], 2);
  EXPECT_EQ(table[5][3], 0);  // out of range
  EXPECT_EQ(table[4][0], 0);  // not a number
  EXPECT_EQ(table[2][4], 0);  // missing

  CreationExtras state;
  state.modifiers = table;
  // racePosition 2 picks row 3 of the table, as the -1 on the first attribute shows.
  state.racePosition = 2;
  CharacterCreationView rolled;
  // The rolled attribute captions are indexed from 1 to 5.
  for (size_t i = 1; i <= 5; ++i) rolled.Attributes[i] = "18";
  UpdateCreationStats(state, rolled);
  EXPECT_EQ(state.lblModRaza, (std::array<std::string, 5>{"-1", "+0", "+0", "+0", "+0"}));
  // Each final value is the rolled 18 plus its modifier: 18 - 1 = 17 for the first attribute, and
  // the rest stay 18 with +0.
  EXPECT_EQ(state.lblAtributoFinal, (std::array<std::string, 5>{"17", "18", "18", "18", "18"}));
}

}  // namespace
}  // namespace kal
