// The load tool against the demo server on its own thread: the first run creates the
// bots' accounts and characters, a second run logs the same characters in again; both
// report every bot in the world, pings answered, and no refusal or disconnect.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "server/server_log.h"
#include "support/demo_world.h"
#include "ui_e2e/demo_server.h"

namespace kal::test {
namespace {

struct ToolRun {
  int status = -1;
  std::string output;
};

ToolRun RunBots(uint16_t port, int bots, int seconds, const std::string& prefix = "prueba") {
  const std::string command = std::string(KAL_BOTS_BINARY) + " --port " + std::to_string(port) + " --bots " +
                              std::to_string(bots) + " --seconds " + std::to_string(seconds) + " --prefix " + prefix;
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

}  // namespace
}  // namespace kal::test
