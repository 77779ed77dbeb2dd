// The server's database survives the process being killed while it saves every character:
// afterwards all of them hold the same save, so gold handed from one to another is neither
// lost nor doubled.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "server/account_store.h"
#include "support/kill_during_saves.h"

namespace kal::test {
namespace {

constexpr int kCharacters = 8;  // a full account
constexpr int32_t kGoldEach = 1000;

// Saves `round`: every character changes, the total gold stays the same.
void SaveRound(server::AccountStore& store, std::vector<server::CharacterRecord> records, unsigned round) {
  std::vector<const server::CharacterRecord*> all;
  for (size_t i = 0; i < records.size(); ++i) {
    const int32_t shift = static_cast<int32_t>(round % 500);
    records[i].Gold = kGoldEach + ((i + round) % 2 == 0 ? shift : -shift);
    records[i].Exp = static_cast<int32_t>(round);
    all.push_back(&records[i]);
  }
  store.SaveCharacters(all);
}

TEST(CrashSafeStore, AKillWhileSavingEveryCharacterKeepsOneWholeSave) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kal_crash_store_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path database = folder / "cuentas.db";
  std::vector<server::CharacterRecord> records;
  int64_t account = 0;
  {
    server::AccountStore store(database, 1000);
    ASSERT_TRUE(store.CreateAccount("banco", "clave123", "1234", "banco@correo.com"));
    account = store.FindAccount("banco")->Id;
    for (int i = 0; i < kCharacters; ++i) {
      server::CharacterRecord r;
      r.AccountId = account;
      r.Slot = i + 1;
      r.Name = "Pj" + std::to_string(i);
      ASSERT_TRUE(store.CreateCharacter(r));
      records.push_back(r);
    }
    SaveRound(store, records, 0);
  }

  std::mt19937 random(27);
  for (int kill = 0; kill < 30; ++kill) {
    SCOPED_TRACE(kill);
    std::unique_ptr<server::AccountStore> childStore;  // opened in the child, after the fork
    const bool killed = KillDuringSaves(
        [&](unsigned round) {
          if (!childStore) childStore = std::make_unique<server::AccountStore>(database, 1000);
          SaveRound(*childStore, records, round + 1);
        },
        std::chrono::microseconds(2000 + random() % 20000));
    EXPECT_TRUE(killed);
    server::AccountStore store(database, 1000);
    const std::vector<server::CharacterRecord> saved = store.Characters(account);
    ASSERT_EQ(saved.size(), static_cast<size_t>(kCharacters));
    int64_t gold = 0;
    for (const server::CharacterRecord& r : saved) {
      gold += r.Gold;
      EXPECT_EQ(r.Exp, saved.front().Exp) << r.Name;  // one save for all of them
    }
    EXPECT_EQ(gold, int64_t{kGoldEach} * kCharacters);
  }
  std::filesystem::remove_all(folder);
}

// A second writer on the file, as `kalvoria-server --grant` beside a running server: the
// store waits for its lock instead of failing.
TEST(CrashSafeStore, AnotherWriterHoldingTheFileIsWaitedFor) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kal_busy_store_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path database = folder / "cuentas.db";
  server::AccountStore store(database, 1000);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  });
  EXPECT_NO_THROW(EXPECT_TRUE(store.CreateAccount("tardio", "clave123", "1234", "tardio@correo.com")));
  release.join();
  sqlite3_close(other);
  EXPECT_TRUE(store.FindAccount("tardio").has_value());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kal::test
