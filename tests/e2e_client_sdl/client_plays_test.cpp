// The real client in a real X window on Xvfb, driven by xdotool, against the real server
// process on the demo world: it logs in with typed keys, plays the account's character
// from the list and walks with a held arrow key; the server, stopped cleanly afterwards,
// has kept the tile the client showed last.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "server/account_store.h"
#include "server/world_maps.h"
#include "support/demo_world.h"
#include "support/support_log.h"
#include "support/virtual_display.h"
#include "tools/data/demo_world_table.h"

namespace kal::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAccount = "andariego";
constexpr const char* kPassword = "secreto9";
constexpr const char* kCharacter = "Bruno";
constexpr int kHashIterations = 1000;

struct Tile {
  int x = 0, y = 0;
  bool operator==(const Tile&) const = default;
};

// An account with one character standing at `at`, written before the server opens the file.
void PrepareAccount(const fs::path& database, Tile at) {
  server::AccountStore store(database, kHashIterations);
  ASSERT_TRUE(store.CreateAccount(kAccount, kPassword, "2468", "andariego@correo.com"));
  server::CharacterRecord r;
  r.AccountId = store.FindAccount(kAccount)->Id;
  r.Slot = 1;
  r.Name = kCharacter;
  r.Class = 3;
  r.Map = data::kStartMap;
  r.X = static_cast<uint8_t>(at.x);
  r.Y = static_cast<uint8_t>(at.y);
  r.Health = 30;
  ASSERT_TRUE(store.CreateCharacter(r));
}

std::optional<server::CharacterRecord> SavedCharacter(const fs::path& database) {
  server::AccountStore store(database, kHashIterations);
  const std::optional<server::AccountRow> account = store.FindAccount(kAccount);
  if (!account) return std::nullopt;
  const std::vector<server::CharacterRecord> characters = store.Characters(account->Id);
  if (characters.size() != 1) return std::nullopt;
  return characters[0];
}

// The heading (1 north, 2 east, 3 south, 4 west) with the longest free run from `from`,
// so that a held key keeps stepping where the server agrees.
int OpenestHeading(const server::ServerMap& map, Tile from) {
  static constexpr Tile kDelta[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  int best = 0, bestRun = 0;
  for (int h = 1; h <= 4; ++h) {
    int run = 0;
    for (Tile t = from; run < 6; ++run) {
      t = {t.x + kDelta[h - 1].x, t.y + kDelta[h - 1].y};
      if (map.Blocked(t.x, t.y) || map.Water(t.x, t.y) || map.LinkAt(t.x, t.y)) break;
    }
    if (run > bestRun) {
      best = h;
      bestRun = run;
    }
  }
  return bestRun >= 2 ? best : 0;
}

// Every "kalvoria: position X Y" line of the client, in order.
std::vector<Tile> ReportedPositions(const std::string& output) {
  static const std::string kLine = "kalvoria: position ";
  std::vector<Tile> tiles;
  for (size_t at = output.find(kLine); at != std::string::npos; at = output.find(kLine, at + 1)) {
    std::istringstream numbers(output.substr(at + kLine.size(), output.find('\n', at) - at - kLine.size()));
    Tile t;
    if (numbers >> t.x >> t.y) tiles.push_back(t);
  }
  return tiles;
}

class ClientPlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    world_ = DemoWorldFolder::Get().Path();
    ASSERT_FALSE(world_.empty()) << DemoWorldFolder::Get().Log();
    base_ = fs::temp_directory_path() / ("kal_e2e_client_" + std::to_string(getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  void Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    ChildProcess tool(args, {{"DISPLAY", display_.Display()}});
    EXPECT_EQ(tool.Wait(), 0) << args[1];
  }

  // Waits for the client's line; when it does not come, the screen is kept in the build
  // for whoever looks into the failure.
  bool ClientReports(ChildProcess& client, const std::string& line) {
    if (client.WaitForOutput(line)) return true;
    KeepScreen("e2e_client_failure.png");
    return false;
  }
  void KeepScreen(const std::string& name) {
    if (!OnPath("import")) return;
    const fs::path shot = fs::path(KAL_BINARY_DIR) / "artifacts" / name;
    fs::create_directories(shot.parent_path());
    ChildProcess import({"import", "-window", "root", shot.string()}, {{"DISPLAY", display_.Display()}});
    import.Wait();
  }

  // The port the server reports once it listens ("escuchando en 127.0.0.1:<port>, ...").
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

  fs::path world_, base_;
  VirtualDisplay display_;
};

TEST_F(ClientPlaysTest, LogsInPlaysFromTheListAndWalksWhereTheServerAgrees) {
  ASSERT_FALSE(display_.Display().empty()) << "Xvfb did not start";
  std::vector<std::string> problems;
  const server::WorldMaps maps = server::LoadWorldMaps(world_, problems);
  const server::ServerMap* town = maps.Find(data::kStartMap);
  ASSERT_NE(town, nullptr);
  const Tile start{data::kStartX, data::kStartY};
  const int heading = OpenestHeading(*town, start);
  ASSERT_NE(heading, 0) << "the start is walled in";
  const fs::path database = base_ / "cuentas.db";
  ASSERT_NO_FATAL_FAILURE(PrepareAccount(database, start));

  ChildProcess server({KAL_SERVER_BINARY, "--data", world_.string(), "--db", database.string(), "--port", "0",
                       "--hash-iterations", std::to_string(kHashIterations)},
                      {});
  ASSERT_TRUE(server.Started());
  const std::optional<uint16_t> port = ListeningPort(server);
  ASSERT_TRUE(port) << server.Output();

  ChildProcess client({KAL_CLIENT_BINARY, "--home", world_.string(), "/NORES"},
                      {{"XDG_CONFIG_HOME", (base_ / "config").string()},
                       {"KALVORIA_HOME", ""},
                       {"SDL_VIDEODRIVER", "x11"},
                       {"SDL_AUDIODRIVER", "dummy"},
                       {"DISPLAY", display_.Display()},
                       {"KALVORIA_SERVER_HOST", "127.0.0.1"},
                       {"KALVORIA_SERVER_PORT", std::to_string(*port)}});
  ASSERT_TRUE(client.Started());
  // The first thing the client asks: full screen? Escape answers No, as a player would.
  ASSERT_TRUE(client.WaitForOutput("kalvoria: message box shown", std::chrono::seconds(120))) << client.Output();
  Xdotool({"search", "--sync", "--name", "Kalvoria MO", "windowfocus", "--sync"});
  Xdotool({"key", "Escape"});
  ASSERT_TRUE(client.WaitForOutput("kalvoria: frmConnect shown", std::chrono::seconds(120))) << client.Output();

  // Account, Tab, password, Enter: the account window lists the character.
  Xdotool({"type", "--delay", "30", kAccount});
  Xdotool({"key", "Tab"});
  Xdotool({"type", "--delay", "30", kPassword});
  Xdotool({"key", "Return"});
  ASSERT_TRUE(ClientReports(client, "kalvoria: FrmCuenta shown")) << client.Output() << server.Output();

  // A click on the first entry of the list, one on "Jugar" (where the account window
  // draws them), and the name typed back confirms.
  Xdotool({"search", "--name", "Kalvoria MO", "mousemove", "--window", "%1", "100", "103", "click", "1"});
  Xdotool({"search", "--name", "Kalvoria MO", "mousemove", "--window", "%1", "445", "106", "click", "1"});
  ASSERT_TRUE(ClientReports(client, "kalvoria: input box shown")) << client.Output();
  Xdotool({"type", "--delay", "30", kCharacter});
  Xdotool({"key", "Return"});
  ASSERT_TRUE(ClientReports(client, "kalvoria: frmMain shown")) << client.Output() << server.Output();
  const std::string entered = "kalvoria: position " + std::to_string(start.x) + " " + std::to_string(start.y);
  ASSERT_TRUE(ClientReports(client, entered)) << client.Output();

  // The arrow key held until the client shows the first step.
  static constexpr const char* kArrow[] = {"Up", "Right", "Down", "Left"};
  static constexpr Tile kDelta[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const Tile first{start.x + kDelta[heading - 1].x, start.y + kDelta[heading - 1].y};
  Xdotool({"keydown", kArrow[heading - 1]});
  const bool stepped =
      ClientReports(client, "kalvoria: position " + std::to_string(first.x) + " " + std::to_string(first.y));
  Xdotool({"keyup", kArrow[heading - 1]});
  ASSERT_TRUE(stepped) << client.Output();
  KeepScreen("e2e_client_walked.png");

  // The client leaves; the server saves the character when the connection ends, then stops.
  EXPECT_EQ(client.Terminate(), 0) << client.Output();
  EXPECT_TRUE(server.WaitForOutput(std::string(kCharacter) + " sale del mundo")) << server.Output();
  EXPECT_EQ(server.Terminate(), 0) << server.Output();

  const std::vector<Tile> shown = ReportedPositions(client.Output());
  ASSERT_FALSE(shown.empty());
  const std::optional<server::CharacterRecord> saved = SavedCharacter(database);
  ASSERT_TRUE(saved);
  const Tile kept{saved->X, saved->Y};
  EXPECT_EQ(saved->Map, data::kStartMap);
  EXPECT_NE(kept, start) << "the server did not take the step";
  EXPECT_EQ(kept, shown.back()) << "the server keeps " << kept.x << "," << kept.y << ", the client showed "
                                << shown.back().x << "," << shown.back().y;
  EXPECT_EQ(saved->Heading, heading);
  // Nothing the server sent on the way in made the client log a fault.
  EXPECT_EQ(SupportLogFaults(world_), "");
}

}  // namespace
}  // namespace kal::test
