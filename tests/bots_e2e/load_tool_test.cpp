// The load tool against the demo server on its own thread: the first run creates the
// bots' accounts and characters, a second run logs the same characters in again; both
// report every bot in the world, pings answered, and no refusal or disconnect.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "server/server_log.h"
#include "support/demo_world.h"
#include "tools/data/demo_world_table.h"
#include "ui_e2e/demo_server.h"

namespace kal::test {
namespace {

struct ToolRun {
  int status = -1;
  std::string output;
};

ToolRun RunBots(uint16_t port, int bots, int seconds, const std::string& prefix = "prueba",
                const std::string& switches = "") {
  const std::string command = std::string(KAL_BOTS_BINARY) + " --port " + std::to_string(port) + " --bots " +
                              std::to_string(bots) + " --seconds " + std::to_string(seconds) + " --prefix " + prefix +
                              " " + switches;
  ToolRun run;
  FILE* out = ::popen(command.c_str(), "r");
  if (!out) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, out)) run.output += buffer;
  run.status = ::pclose(out);
  return run;
}

TEST(LoadTool, BotsEnterPlayAndComeBackWithNothingRefused) {
  const DemoWorldFolder& world = DemoWorldFolder::Get();
  ASSERT_FALSE(world.Path().empty()) << world.Log();
  server::SetServerLogQuiet(true);
  const std::filesystem::path database =
      std::filesystem::temp_directory_path() / ("kal_bots_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(database);
  {
    DemoServer server(world.Path(), database);
    for (const char* run : {"first, creating", "second, logging in"}) {
      SCOPED_TRACE(run);
      const ToolRun r = RunBots(server.Port(), 3, 2);
      EXPECT_EQ(r.status, 0) << r.output;
      EXPECT_NE(r.output.find("personajes: 3 de 3 en el mundo"), std::string::npos) << r.output;
      EXPECT_NE(r.output.find("negativas del servidor: ninguna"), std::string::npos) << r.output;
      EXPECT_NE(r.output.find("desconexiones: ninguna"), std::string::npos) << r.output;
      EXPECT_EQ(r.output.find("(ms, 0 pings)"), std::string::npos) << r.output;
    }
    server.Stop();
    const auto account = server.Store().FindAccount("prueba1");
    ASSERT_TRUE(account);
    ASSERT_EQ(server.Store().Characters(account->Id).size(), 1u);
    EXPECT_EQ(server.Store().Characters(account->Id)[0].Name, "prueba a");
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
}

// Pairs of bots trade through the server's player trade; nothing is made or lost by it:
// the report's goods of all at the end equal those at entry, and so do the saved ones.
TEST(LoadTool, PairsTradeAndTheirGoodsAreConserved) {
  const DemoWorldFolder& world = DemoWorldFolder::Get();
  ASSERT_FALSE(world.Path().empty()) << world.Log();
  server::SetServerLogQuiet(true);
  const std::filesystem::path database =
      std::filesystem::temp_directory_path() / ("kal_bots_trade_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(database);
  {
    DemoServer server(world.Path(), database);
    const ToolRun r = RunBots(server.Port(), 4, 10, "comercio");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("comercios: 0 hechos"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("bienes conservados: sí"), std::string::npos) << r.output;
    server.Stop();
    int64_t gold = 0;
    for (int bot = 1; bot <= 4; ++bot) {
      const auto account = server.Store().FindAccount("comercio" + std::to_string(bot));
      ASSERT_TRUE(account);
      for (const server::CharacterRecord& c : server.Store().Characters(account->Id)) gold += c.Gold;
    }
    EXPECT_EQ(gold, 4 * 100);  // each started with 100
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
}

// Messages sent per second, from the report's line.
double SentPerSecond(const std::string& output) {
  const std::string key = "enviados ";
  const size_t at = output.find(key);
  return at == std::string::npos ? -1 : std::stod(output.substr(at + key.size()));
}

// The crowd the measuring script puts around its character: standing bots only ping and
// stay on the tiles next to the start tile where they entered.
TEST(LoadTool, StandingBotsStayWhereTheyEnteredAndOnlyPing) {
  const DemoWorldFolder& world = DemoWorldFolder::Get();
  ASSERT_FALSE(world.Path().empty()) << world.Log();
  server::SetServerLogQuiet(true);
  const std::filesystem::path database =
      std::filesystem::temp_directory_path() / ("kal_bots_stand_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(database);
  constexpr int kBots = 4;
  {
    DemoServer server(world.Path(), database);
    const ToolRun r = RunBots(server.Port(), kBots, 3, "quieto", "--stand");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("personajes: 4 de 4 en el mundo"), std::string::npos) << r.output;
    const double sent = SentPerSecond(r.output);
    EXPECT_GE(sent, 0) << r.output;
    EXPECT_LE(sent, kBots * 1.5) << r.output;  // a ping a second each; walkers send over three
    server.Stop();
    std::set<std::pair<int, int>> tiles;
    for (int n = 1; n <= kBots; ++n) {
      const auto account = server.Store().FindAccount("quieto" + std::to_string(n));
      ASSERT_TRUE(account) << n;
      const auto characters = server.Store().Characters(account->Id);
      ASSERT_EQ(characters.size(), 1u) << n;
      const auto& c = characters[0];
      EXPECT_EQ(c.Map, data::kStartMap) << n;
      EXPECT_LE(std::abs(c.X - data::kStartX), 1) << n << ": " << int(c.X) << "," << int(c.Y);
      EXPECT_LE(std::abs(c.Y - data::kStartY), 1) << n << ": " << int(c.X) << "," << int(c.Y);
      tiles.insert({c.X, c.Y});
    }
    EXPECT_EQ(tiles.size(), size_t(kBots));
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
}

}  // namespace
}  // namespace kal::test
