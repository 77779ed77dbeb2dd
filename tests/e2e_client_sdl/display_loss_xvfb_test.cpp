// The X server ends under the real client in the game, as when the desktop session ends or
// a remote display drops, alone or with the SIGTERM a session's end also sends: the client
// ends within a few seconds, on its own, its settings saved whole. The signal and the
// display's end race the client's loop, so each case runs more than once.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/custom_keys.h"
#include "core/settings_records.h"
#include "e2e_client_sdl/real_client_fixture.h"

namespace kal::test {
namespace {

constexpr const char* kAccount = "trasnochador";
constexpr const char* kCharacter = "Dario";

enum class QuitSignal { None, BeforeDisplayEnds, AfterDisplayEnds };

// A settings file and the bytes the client writes for the record it holds: a file cut
// short reads as a record whose bytes differ from it.
struct SettingsFile {
  const char* path;  // under the program folder
  std::string (*rewritten)(const std::string& bytes);
};

// What the client writes at shutdown.
std::vector<SettingsFile> ShutdownSettingsFiles() {
  return {{"INIT/Inicio.con", [](const std::string& b) { return EncodeStartupFile(DecodeStartupFile(b)); }},
          {"INIT/mo.dat", [](const std::string& b) { return EncodeClientOptions(DecodeClientOptions(b)); }},
          {"INIT/BindKeys.bin", [](const std::string& b) {
             std::string keys = b;  // the codes past a short file's end read as zero
             keys.resize(clsCustomKeys::kFileBytes);
             return keys;
           }}};
}

class DisplayLossTest : public RealClientTest {
 protected:
  // The player in the game; his settings files are taken away, so that only a save after
  // the display's end can bring them back.
  void PlayWithoutSettingsFiles() {
    const Tile start{data::kStartX, data::kStartY};
    ASSERT_NO_FATAL_FAILURE(StartPlaying(kAccount, kCharacter, start));
    for (const SettingsFile& file : ShutdownSettingsFiles()) std::filesystem::remove(world_ / file.path);
  }

  void EndTheDisplay(QuitSignal signal) {
    if (signal == QuitSignal::BeforeDisplayEnds) Client().Signal(SIGTERM);
    display_.Stop();
    if (signal == QuitSignal::AfterDisplayEnds) Client().Signal(SIGTERM);
  }

  void ExpectSettingsSavedWhole() {
    for (const SettingsFile& file : ShutdownSettingsFiles()) {
      const std::optional<std::string> bytes = ReadFileBytes(world_ / file.path, 1 << 20);
      if (!bytes) {
        ADD_FAILURE() << file.path << " was not saved";
        continue;
      }
      EXPECT_EQ(file.rewritten(*bytes), *bytes) << file.path << " is not whole";
    }
  }
};

TEST_F(DisplayLossTest, ClientEndsSavingItsSettingsWhenItsDisplayEnds) {
  ASSERT_NO_FATAL_FAILURE(PrepareAccount(kAccount, kCharacter, {data::kStartX, data::kStartY}));
  ASSERT_NO_FATAL_FAILURE(StartTheServer());
  struct Case {
    const char* name;
    QuitSignal signal;
  };
  constexpr int kRunsEach = 2;
  for (const Case& c : {Case{"display ends alone", QuitSignal::None},
                        Case{"SIGTERM, then display ends", QuitSignal::BeforeDisplayEnds},
                        Case{"display ends, then SIGTERM", QuitSignal::AfterDisplayEnds}}) {
    for (int run = 1; run <= kRunsEach; ++run) {
      SCOPED_TRACE(std::string(c.name) + ", run " + std::to_string(run));
      if (display_.Display().empty()) display_.Start();
      ASSERT_NO_FATAL_FAILURE(PlayWithoutSettingsFiles());
      EndTheDisplay(c.signal);
      // A client left spinning on the dead connection never closes its standard error.
      ASSERT_TRUE(Client().ReadToEnd(std::chrono::seconds(5))) << "still running\n" << Client().Output();
      EXPECT_EQ(Client().Wait(), 0) << Client().Output();
      ExpectSettingsSavedWhole();
    }
  }
}

}  // namespace
}  // namespace kal::test
