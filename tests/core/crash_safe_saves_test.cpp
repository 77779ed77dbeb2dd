// Every settings file the client writes survives the process being killed in the middle of
// saving it: afterwards the file holds the old contents or the new, never part of either.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "core/custom_keys.h"
#include "core/custom_messages.h"
#include "core/ini_file.h"
#include "core/paths.h"
#include "core/remembered_account.h"
#include "core/settings_files.h"
#include "core/startup.h"
#include "support/kill_during_saves.h"
#include "temp_program_folder.h"

namespace kal {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Writer {
  const char* name;
  // What the file holds now, as its reader sees it.
  std::function<std::string()> read;
  // Saves one of two versions that differ in length and content.
  std::function<void(bool second)> save;
};

auto Bytes(std::function<std::filesystem::path()> file) {
  return [file] { return Contents(file()); };
}

std::vector<Writer> ClientWriters() {
  return {
      {"startup settings", Bytes([] { return ResolvePath(kStartupSettingsFile); }),
       [](bool second) {
         Settings().startup.settings.Text6 = std::string(second ? 3000 : 10, second ? 'b' : 'a');
         SaveStartupSettings();
       }},
      {"options", Bytes([] { return ResolvePath(kClientOptionsFile); }),
       [](bool second) {
         Settings().options.HideNews = false;  // saving turns it over
         SaveClientOptions({second, !second, second, !second, uint8_t(second ? 9 : 2)});
       }},
      {"settings text", Bytes([] { return ResolvePath(kConfigIniFile); }),
       [](bool second) { WriteIniValue(ResolvePath(kConfigIniFile), "CONFIG", "NOTWALK", second ? "1" : "0000"); }},
      {"key bindings", Bytes([] { return ResolvePath("\\init\\BindKeys.bin"); }),
       [](bool second) {
         CustomKeys().LoadDefaults();
         if (second)
           for (int code : {0x7A, 0x79, 0x78, 0x5A})
             if (CustomKeys().SetBindedKey(1, code)) break;
         CustomKeys().SaveCustomKeys();
       }},
      {"predefined lines", Bytes([] { return ResolvePath("/init/messages.txt"); }),
       [](bool second) {
         for (int i = 0; i < clsCustomMessages::kCount; ++i)
           CustomMessages().SetMessage(i, second ? std::string(120, 'm') : "hola");
         CustomMessages().Save();
       }},
      {"remembered account", [] {  // kept encrypted with a new nonce each time: compared as read back
         const RememberedAccount a = ReadRememberedAccount();
         return std::to_string(a.State) + a.Name + "/" + a.Password;
       },
       [](bool second) { SaveRememberedAccount(true, second ? "cuentalarga" : "ana", second ? "x" : "secreta1"); }},
      {"program folder", Bytes([] { return UserSettingsFile(); }),
       [](bool second) { StoreProgramFolder(second ? "/una/carpeta/bastante/larga/del/programa" : "/corta"); }},
  };
}

TEST(CrashSafeSaves, AKillWhileSavingLeavesEachFileOldOrNew) {
  test::TempProgramFolder home;
  setenv("XDG_CONFIG_HOME", (home.Root() / "config").c_str(), 1);
  std::mt19937 random(27);
  for (const Writer& w : ClientWriters()) {
    SCOPED_TRACE(w.name);
    w.save(true);
    const std::string second = w.read();
    w.save(false);
    const std::string first = w.read();
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first, second);
    int killed = 0;
    for (int round = 0; round < 25; ++round) {
      const auto after = std::chrono::microseconds(random() % 3000);
      killed += test::KillDuringSaves([&](unsigned r) { w.save(r % 2 == 1); }, after);
      const std::string now = w.read();
      EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    }
    EXPECT_EQ(killed, 25);
  }
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace kal
