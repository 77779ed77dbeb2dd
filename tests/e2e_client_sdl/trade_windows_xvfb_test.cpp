// The real client in a real X window on Xvfb against the real server process: a character
// standing by the Comerciante clicks him and the merchant window shows; another by the
// Banquero clicks him and the bank window shows. A picture of each is kept in the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "server/account_store.h"
#include "server/world_maps.h"
#include "support/child_process.h"
#include "support/demo_world.h"
#include "support/support_log.h"
#include "support/virtual_display.h"
#include "tools/data/demo_world_table.h"

namespace kal::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "secreto9";
constexpr int kHashIterations = 1000;
// The map view's corner in the game window, and its centre tile's offset in tiles.
constexpr int kViewLeft = 16, kViewTop = 152, kHalfViewX = 8, kHalfViewY = 6;

struct Tile {
  int x = 0, y = 0;
};

struct Counter {
  const char* account;
  const char* character;
  Tile npc;
  const char* window;
  const char* picture;
};

// A free tile a few steps south of the creature, close enough for the server to trade.
std::optional<Tile> StandingPlace(const server::ServerMap& map, Tile npc) {
  for (int dy = 4; dy >= 2; --dy)
    for (int dx : {0, -1, 1}) {
      const Tile t{npc.x + dx, npc.y + dy};
      if (!map.Blocked(t.x, t.y) && !map.Water(t.x, t.y) && !map.LinkAt(t.x, t.y)) return t;
    }
  return std::nullopt;
}

void PrepareAccount(const fs::path& database, const Counter& c, Tile at) {
  server::AccountStore store(database, kHashIterations);
  ASSERT_TRUE(store.CreateAccount(c.account, kPassword, "2468", std::string(c.account) + "@correo.com"));
  server::CharacterRecord r;
  r.AccountId = store.FindAccount(c.account)->Id;
  r.Slot = 1;
  r.Name = c.character;
  r.Class = 3;
  r.Map = data::kStartMap;
  r.X = static_cast<uint8_t>(at.x);
  r.Y = static_cast<uint8_t>(at.y);
  r.Health = 30;
  r.Gold = 100;
  r.Inventory[0] = {1, 5, false};
  ASSERT_TRUE(store.CreateCharacter(r));
}

class TradeWindowsXvfbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    world_ = DemoWorldFolder::Get().Path();
    ASSERT_FALSE(world_.empty()) << DemoWorldFolder::Get().Log();
    base_ = fs::temp_directory_path() / ("kal_e2e_trade_" + std::to_string(getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  void Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    ChildProcess tool(args, {{"DISPLAY", display_.Display()}});
    EXPECT_EQ(tool.Wait(), 0) << args[1];
  }
  void ClickAt(int x, int y) {
    Xdotool({"search", "--name", "Kalvoria MO", "mousemove", "--window", "%1", std::to_string(x), std::to_string(y),
             "click", "1"});
  }
  void KeepScreen(const std::string& name) {
    if (!OnPath("import")) return;
    const fs::path shot = fs::path(KAL_BINARY_DIR) / "artifacts" / name;
    fs::create_directories(shot.parent_path());
    ChildProcess import({"import", "-window", "root", shot.string()}, {{"DISPLAY", display_.Display()}});
    import.Wait();
  }
  static std::optional<uint16_t> ListeningPort(ChildProcess& server) {
    static const std::string kListening = "escuchando en 127.0.0.1:";
    if (!server.WaitForOutput(", base de datos")) return std::nullopt;
    const size_t at = server.Output().find(kListening);
    if (at == std::string::npos) return std::nullopt;
    std::istringstream number(server.Output().substr(at + kListening.size()));
    int port = 0;
    if (!(number >> port) || port <= 0 || port > 65535) return std::nullopt;
    return static_cast<uint16_t>(port);
  }

  // Logs in with the account's character standing at `at`, clicks the creature and waits
  // for its window.
  void OpenCounterWindow(const Counter& c, Tile at, uint16_t port) {
    ChildProcess client({KAL_CLIENT_BINARY, "--home", world_.string(), "/NORES"},
                        {{"XDG_CONFIG_HOME", (base_ / "config").string()},
                         {"KALVORIA_HOME", ""},
                         {"SDL_VIDEODRIVER", "x11"},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"DISPLAY", display_.Display()},
                         {"KALVORIA_SERVER_HOST", "127.0.0.1"},
                         {"KALVORIA_SERVER_PORT", std::to_string(port)}});
    ASSERT_TRUE(client.Started());
    // The full-screen question first: Escape answers No.
    ASSERT_TRUE(client.WaitForOutput("kalvoria: message box shown", std::chrono::seconds(120))) << client.Output();
    Xdotool({"search", "--sync", "--name", "Kalvoria MO", "windowfocus", "--sync"});
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(client.WaitForOutput("kalvoria: frmConnect shown", std::chrono::seconds(120))) << client.Output();
    Xdotool({"type", "--delay", "30", c.account});
    Xdotool({"key", "Tab"});
    Xdotool({"type", "--delay", "30", kPassword});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(client.WaitForOutput("kalvoria: FrmCuenta shown")) << client.Output();
    ClickAt(100, 103);
    ClickAt(445, 106);
    ASSERT_TRUE(client.WaitForOutput("kalvoria: input box shown")) << client.Output();
    Xdotool({"type", "--delay", "30", c.character});
    Xdotool({"key", "Return"});
    const std::string standing = "kalvoria: position " + std::to_string(at.x) + " " + std::to_string(at.y);
    ASSERT_TRUE(client.WaitForOutput(standing)) << client.Output();
    // The first entry of a run brings a tip over the map; the player puts it away first.
    if (client.WaitForOutput("kalvoria: frmtip shown", std::chrono::seconds(5))) {
      Xdotool({"key", "Escape"});
      ASSERT_TRUE(client.WaitForOutput("kalvoria: frmtip closed")) << client.Output();
    }
    ClickAt(kViewLeft + (c.npc.x - at.x + kHalfViewX) * 32 + 16, kViewTop + (c.npc.y - at.y + kHalfViewY) * 32 + 16);
    const bool shown = client.WaitForOutput(std::string("kalvoria: ") + c.window + " shown", std::chrono::seconds(15));
    KeepScreen(c.picture);
    EXPECT_TRUE(shown) << client.Output();
    EXPECT_EQ(client.Terminate(), 0) << client.Output();
  }

  fs::path world_, base_;
  VirtualDisplay display_;
};

TEST_F(TradeWindowsXvfbTest, TheMerchantAndTheBankerOpenTheirWindowsInARealWindow) {
  ASSERT_FALSE(display_.Display().empty()) << "Xvfb did not start";
  std::vector<std::string> problems;
  const server::WorldMaps maps = server::LoadWorldMaps(world_, problems);
  const server::ServerMap* town = maps.Find(data::kStartMap);
  ASSERT_NE(town, nullptr);
  const Counter counters[] = {
      {"comprador", "Carla", {66, 35}, "frmComerciar", "merchant_window_xvfb.png"},
      {"ahorrador", "Dario", {32, 35}, "frmBancoObj", "bank_window_xvfb.png"},
  };
  const fs::path database = base_ / "cuentas.db";
  std::vector<Tile> places;
  for (const Counter& c : counters) {
    const std::optional<Tile> at = StandingPlace(*town, c.npc);
    ASSERT_TRUE(at) << c.character;
    places.push_back(*at);
    ASSERT_NO_FATAL_FAILURE(PrepareAccount(database, c, *at));
  }
  ChildProcess server({KAL_SERVER_BINARY, "--data", world_.string(), "--db", database.string(), "--port", "0",
                       "--hash-iterations", std::to_string(kHashIterations)},
                      {});
  ASSERT_TRUE(server.Started());
  const std::optional<uint16_t> port = ListeningPort(server);
  ASSERT_TRUE(port) << server.Output();
  for (size_t i = 0; i < std::size(counters); ++i) {
    SCOPED_TRACE(counters[i].window);
    OpenCounterWindow(counters[i], places[i], *port);
  }
  EXPECT_EQ(server.Terminate(), 0) << server.Output();
  EXPECT_EQ(SupportLogFaults(world_), "");
}

}  // namespace
}  // namespace kal::test
