#pragma once
// The real client in a real X window on Xvfb, driven by xdotool, against the real server
// process on the demo world: accounts stored before the server opens its file, the two
// processes started, and the way into the world as a player takes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/forms.h"
#include "core/views/social_layout.h"
#include "e2e_client_sdl/engine_reference.h"
#include "server/account_store.h"
#include "server/world_maps.h"
#include "support/child_process.h"
#include "support/game_window_picture.h"
#include "support/demo_world.h"
#include "support/virtual_display.h"
#include "tools/data/demo_world_table.h"
#include "ui/all_views.h"
#include "ui/form_views.h"

namespace kal::test {

struct Tile {
  int x = 0, y = 0;
  bool operator==(const Tile&) const = default;
};

class RealClientTest : public ::testing::Test {
 public:
  static constexpr const char* kPassword = "secreto9";
  static constexpr int kHashIterations = 1000;
  // The map view's corner in the game window, and its centre tile's offset in tiles.
  static constexpr int kViewLeft = 16, kViewTop = 152, kHalfViewX = 8, kHalfViewY = 6;

 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    ASSERT_FALSE(display_.Display().empty()) << "Xvfb did not start";
    world_ = DemoWorldFolder::Get().Path();
    ASSERT_FALSE(world_.empty()) << DemoWorldFolder::Get().Log();
    base_ = std::filesystem::temp_directory_path() / ("kal_real_client_" + std::to_string(getpid()));
    std::filesystem::remove_all(base_);
    std::filesystem::create_directories(base_);
  }
  void TearDown() override {
    client_.reset();  // both ended before their files go
    server_.reset();
    std::filesystem::remove_all(base_);
  }

  std::filesystem::path Database() const { return base_ / "cuentas.db"; }

  // An account (password kPassword) with one character of the demo town standing at `at`;
  // `adjust` changes the record before it is stored.
  void PrepareAccount(const std::string& account, const std::string& character, Tile at,
                      const std::function<void(server::CharacterRecord&)>& adjust = {}) {
    server::AccountStore store(Database(), kHashIterations);
    ASSERT_TRUE(store.CreateAccount(account, kPassword, "2468", account + "@correo.com"));
    server::CharacterRecord r;
    r.AccountId = store.FindAccount(account)->Id;
    r.Slot = 1;
    r.Name = character;
    r.Class = 3;
    r.Map = data::kStartMap;
    r.X = static_cast<uint8_t>(at.x);
    r.Y = static_cast<uint8_t>(at.y);
    r.Health = 30;
    if (adjust) adjust(r);
    ASSERT_TRUE(store.CreateCharacter(r));
  }

  // The demo town as the server reads it.
  const server::ServerMap& Town() {
    std::vector<std::string> problems;
    maps_ = server::LoadWorldMaps(world_, problems);
    const server::ServerMap* town = maps_.Find(data::kStartMap);
    EXPECT_NE(town, nullptr);
    return *town;
  }

  // The server started on the accounts prepared so far; the test goes on once it listens.
  void StartTheServer() {
    server_.emplace(std::vector<std::string>{KAL_SERVER_BINARY, "--data", world_.string(), "--db",
                                             Database().string(), "--port", "0", "--hash-iterations",
                                             std::to_string(kHashIterations)},
                    std::map<std::string, std::string>{});
    ASSERT_TRUE(server_->Started());
    const std::optional<uint16_t> port = ListeningPort(*server_);
    ASSERT_TRUE(port) << server_->Output();
    port_ = *port;
  }
  // A client started against the server, in the world as the account's `character` standing
  // at `at`, the first run's tip put away. A client started before it is ended first.
  void StartPlaying(const std::string& account, const std::string& character, Tile at, bool tipByClick = false) {
    std::map<std::string, std::string> env{{"XDG_CONFIG_HOME", (base_ / "config").string()},
                                           {"KALVORIA_HOME", ""},
                                           {"SDL_VIDEODRIVER", "x11"},
                                           {"SDL_AUDIODRIVER", "dummy"},
                                           {"DISPLAY", display_.Display()},
                                           {"KALVORIA_SERVER_HOST", "127.0.0.1"},
                                           {"KALVORIA_SERVER_PORT", std::to_string(port_)}};
    if (!renderDriver_.empty()) env["SDL_RENDER_DRIVER"] = renderDriver_;
    client_.emplace(std::vector<std::string>{KAL_CLIENT_BINARY, "--home", world_.string(), "/NORES"}, env);
    ASSERT_TRUE(client_->Started());
    ASSERT_NO_FATAL_FAILURE(EnterTheWorld(account, character, at)) << server_->Output();
    ASSERT_NO_FATAL_FAILURE(PutTheTipAway(tipByClick));
  }
  ChildProcess& Server() { return *server_; }
  ChildProcess& Client() { return *client_; }
  uint16_t Port() const { return port_; }

  // The full-screen question answered No, the account and password typed, the list's first
  // character played and its name typed back: standing at `at`.
  void EnterTheWorld(const std::string& account, const std::string& character, Tile at) {
    ASSERT_TRUE(Client().WaitForOutput("kalvoria: message box shown", std::chrono::seconds(120))) << Client().Output();
    Xdotool({"search", "--sync", "--name", "Kalvoria MO", "windowfocus", "--sync"});
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(ClientReports("kalvoria: frmConnect shown")) << Client().Output();
    Xdotool({"type", "--delay", "30", account});
    Xdotool({"key", "Tab"});
    Xdotool({"type", "--delay", "30", kPassword});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(ClientReports("kalvoria: FrmCuenta shown")) << Client().Output();
    // The first entry of the list, then "Jugar", where the account window draws them.
    ClickAt(100, 103);
    ClickAt(445, 106);
    ASSERT_TRUE(ClientReports("kalvoria: input box shown")) << Client().Output();
    Xdotool({"type", "--delay", "30", character});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(ClientReports("kalvoria: frmMain shown")) << Client().Output();
    const std::string standing = "kalvoria: position " + std::to_string(at.x) + " " + std::to_string(at.y);
    ASSERT_TRUE(ClientReports(standing)) << Client().Output();
  }
  // The first entry of a run brings a tip over the map; the player puts it away with
  // Escape, or with a click on its "Aceptar".
  void PutTheTipAway(bool byClick = false) {
    if (!Client().WaitForOutput("kalvoria: frmtip shown", std::chrono::seconds(5))) return;
    if (byClick)
      ClickAt((800 - tip_layout::kWidth) / 2 + tip_layout::kAccept.x + tip_layout::kAccept.w / 2,
              (600 - tip_layout::kHeight) / 2 + tip_layout::kAccept.y + tip_layout::kAccept.h / 2);
    else
      Xdotool({"key", "Escape"});
    ASSERT_TRUE(ClientReports("kalvoria: frmtip closed")) << Client().Output();
  }

  void Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    ChildProcess tool(args, {{"DISPLAY", display_.Display()}});
    EXPECT_EQ(tool.Wait(), 0) << args[1];
  }
  void ClickAt(int x, int y) {
    Xdotool({"search", "--name", "Kalvoria MO", "mousemove", "--window", "%1", std::to_string(x), std::to_string(y),
             "click", "1"});
  }
  // The centre of a map tile in the game window while the player stands at `at`.
  void ClickTile(Tile tile, Tile at) {
    ClickAt(kViewLeft + (tile.x - at.x + kHalfViewX) * 32 + 16, kViewTop + (tile.y - at.y + kHalfViewY) * 32 + 16);
  }

  // Waits for the client's line; when it does not come, the screen is kept in the build
  // for whoever looks into the failure.
  bool ClientReports(const std::string& line) {
    if (Client().WaitForOutput(line)) return true;
    KeepScreen("real_client_failure.png");
    return false;
  }
  // The game window as the player sees it, kept under the build's artifacts for a person
  // to look at, and returned for the test to check (empty without ImageMagick).
  Picture KeepScreen(const std::string& name) { return KeepGameWindowPicture(display_.Display(), name); }
  // Where a window of a fixed size stands when it opens: centred in the game window.
  static PictureRect CentredWindow(FormId form) {
    static const bool registered = [] {
      RegisterAllViews();
      return true;
    }();
    (void)registered;
    const FormLayout layout = RegisteredFormLayout(form);
    return {(800 - layout.width) / 2, (600 - layout.height) / 2, layout.width, layout.height};
  }
  // The screen once the view is drawn and still (a busy machine may present the frame late),
  // for a window's checks: taken again until two pictures in a row agree.
  Picture Screen() {
    Picture last = KeepScreen("screen.png");
    for (int tries = 0; tries < 20 && !last.Empty(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      Picture next = KeepScreen("screen.png");
      const bool drawn = DarkShare(next, kMapView) < 0.5 && CommonestColourShare(next, kMapView) < 0.9;
      if (drawn && DifferingShare(next, last, kMapView) < 0.02) return next;
      last = std::move(next);
    }
    return last;
  }
  // `form` is drawn centred over the world seen before it opened (and before the windows
  // `under` it opened).
  void ExpectWindowShown(const Picture& shown, const Picture& world, FormId form, std::vector<FormId> under = {}) {
    if (shown.Empty() || world.Empty()) return;  // without ImageMagick nothing to check
    const PictureRect at = CentredWindow(form);
    ASSERT_GT(at.w, 0) << FormName(form) << " has no fixed size";
    PictureRects others;
    for (FormId id : under) others.push_back(CentredWindow(id));
    ExpectWindowOverWorld(shown, world, at, std::string(FormName(form)).c_str(), others);
  }
  // The demo town as the engine draws it around `at`, without characters.
  Picture TownView(Tile at) const { return EngineViewOf(world_, data::kStartMap, at.x, at.y); }

  std::filesystem::path world_, base_;
  VirtualDisplay display_;
  // Set before StartPlaying: the renderer the client is asked for (SDL's name; empty for its
  // own choice).
  std::string renderDriver_;

 private:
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

  server::WorldMaps maps_;
  std::optional<ChildProcess> server_, client_;
  uint16_t port_ = 0;
};

}  // namespace kal::test
