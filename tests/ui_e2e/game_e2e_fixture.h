#pragma once
// The client's windows, headless, against the demo server on its own thread and the demo
// world: every view registered, an account with one stored character, and the way into the
// world through the account windows as a player takes it. Window tests derive from it.
#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "account/account_actions.h"
#include "core/action_timer.h"
#include "core/custom_keys.h"
#include "core/game_tables_files.h"
#include "core/game_tables_fixed.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "engine/characters.h"
#include "engine/map.h"
#include "engine/movement.h"
#include "engine/grh_index_file.h"
#include "engine/grh_tables_loader.h"
#include "engine/tile_engine.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/end_of_connection.h"
#include "net/handlers/register_all_handlers.h"
#include "platform/os/posix_socket.h"
#include "protocol/account_data.h"
#include "server/character_rules.h"
#include "server/server_log.h"
#include "support/demo_world.h"
#include "support/scripted_peer.h"
#include "ui/all_views.h"
#include "ui/game/main_window.h"
#include "ui/ui_dialog_views.h"
#include "ui_e2e/demo_server.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {

class GameE2eTest : public HeadlessUiTest {
 public:
  static constexpr const char* kPassword = "clave123";

  // One main-loop pass; the engine draws nothing here, but its view scroll goes on so that
  // one step can follow another.
  static void Pass() {
    PollSockets();
    if (Forms().IsVisible(FormId::frmMain)) {
      Engine().FrameTicks = 16 * 0.018f;  // as a 16 ms frame would measure
      AdvanceViewScroll();
      PollMovementKeys();
    }
    FlushOutgoingQueue();
    ProcessWindowEvents(false);
  }
  // The server hashes slowly and the machine may be busy: a generous limit.
  static bool PassUntil(const std::function<bool()>& done) { return PumpUntil(Pass, done, 30000); }

 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    static const bool registered = [] {
      RegisterAllViews();
      RegisterAllHandlers();
      InitConstantTables();
      server::SetServerLogQuiet(true);
      return true;
    }();
    (void)registered;
    const DemoWorldFolder& world = DemoWorldFolder::Get();
    ASSERT_FALSE(world.Path().empty()) << world.Log();
    SetProgramFolder(world.Path());
    ASSERT_TRUE(LoadObjectNames());  // as start-up reads them: the windows name the items
    server_ = std::make_unique<DemoServer>(world.Path(), folder_ / "cuentas.db");
    setenv("KALVORIA_SERVER_HOST", "127.0.0.1", 1);
    setenv("KALVORIA_SERVER_PORT", std::to_string(server_->Port()).c_str(), 1);
    SocketStartup(MakePosixSocket(), nullptr);
    Session() = SessionState{};
    MainInput() = MainWindowInput{};  // a talk box or focus a past test left must not keep the keyboard
    MainMouse() = MainWindowMouse{};
    Account() = AccountData{};
    CustomKeys().LoadDefaults();
    InitMainInventory();  // as start-up makes it: the panel's grid takes clicks
    InitActionTimers(ActionTimers());
    MainEnvironment().AppActive = [] { return true; };  // the dummy driver never gives focus
  }
  void TearDown() override {
    HeadlessUiTest::TearDown();
    SocketShutdown();
    ResetQueues();
    server_.reset();
    unsetenv("KALVORIA_SERVER_HOST");
    unsetenv("KALVORIA_SERVER_PORT");
    Process() = ProcessState{};
  }

  // A new character of the demo's first map at (x, y), rested and with its skills at 5, as
  // the server makes one; callers add gold, items or another place before storing it.
  static server::CharacterRecord NewCharacter(const std::string& name, uint8_t x, uint8_t y) {
    server::CharacterRecord r;
    r.Slot = 1;
    r.Name = name;
    r.Head = HeadTables(1, 1).empty() ? int16_t{1} : HeadTables(1, 1).front();
    r.Map = 1;
    r.X = x;
    r.Y = y;
    r.Heading = 3;
    r.Skills.fill(5);
    r.Health = server::MaxHealth(r);
    r.Mana = server::MaxMana(r);
    r.Stamina = server::MaxStamina(r);
    return r;
  }
  // A new account (password kPassword) holding `character`.
  void StoreCharacter(const std::string& account, server::CharacterRecord character) {
    server::AccountStore store(folder_ / "cuentas.db", 1000);
    ASSERT_TRUE(store.CreateAccount(account, kPassword, "4321", account + "@correo.com"));
    character.AccountId = store.FindAccount(account)->Id;
    ASSERT_TRUE(store.CreateCharacter(character));
  }
  // Makes a stored character staff, as `kalvoria-server --grant` does.
  void GrantStaffRank(const std::string& name, uint8_t rank) {
    server::AccountStore store(folder_ / "cuentas.db", 1000);
    ASSERT_TRUE(store.SetStaffRank(name, rank));
  }

  // The connect window (account, Tab, password, Enter), the account window's first
  // character and its name typed in the play prompt: standing in the world.
  static void EnterTheWorld(const std::string& account, const std::string& character) {
    Forms().Show(FormId::frmConnect);
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmConnect); }));
    Frames(2);  // the account box takes the keyboard
    Type(account.c_str());
    Tap(SDLK_TAB, SDL_SCANCODE_TAB);
    Type(kPassword);
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmCuenta); }));
    SelectAccountCharacter(0);
    PlaySelectedCharacter();
    ASSERT_NE(Dialogs().TopInput(), nullptr);
    Frames(2);
    Type(character.c_str());
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmMain) && OwnCharIndex() != 0; }));
    for (int i = 0; i < 5; ++i) Pass();  // the rest of the entry messages
  }

  // The pointer at a place of the game window, with the given buttons held, for two frames.
  static void Pointer(float x, float y, bool left = false, bool right = false) {
    SetBeforeUiFrame([=] {
      ImGui::GetIO().MousePos = ImVec2(x, y);
      ImGui::GetIO().MouseDown[0] = left;
      ImGui::GetIO().MouseDown[1] = right;
    });
    Frames(2);
  }
  static void Click(float x, float y, bool right = false) {
    Pointer(x, y);
    Pointer(x, y, !right, right);
    Pointer(x, y);
    SetBeforeUiFrame(nullptr);
    Frames(2);  // a button's work runs at the next frame
  }
  // A click at a place of a window, measured from its corner.
  static void ClickIn(FormId form, float x, float y) {
    const ImGuiWindow* w = ImGui::FindWindowByName(std::string(FormName(form)).c_str());
    ASSERT_NE(w, nullptr) << FormName(form);
    Click(w->Pos.x + x, w->Pos.y + y);
  }
  template <class Slot>
  static void ClickOn(FormId form, const Slot& s) {
    ClickIn(form, float(s.x + s.w / 2), float(s.y + s.h / 2));
  }
  // The centre of a map tile on screen, while the player stands still.
  static ImVec2 TileOnScreen(int x, int y) {
    const TilePosition me = Session().UserPosition;
    const auto& view = main_layout::kMapView;
    return ImVec2(view.x + static_cast<float>((x - me.X + 8) * 32 + 16),
                  view.y + static_cast<float>((y - me.Y + 6) * 32 + 16));
  }

  // Walks with the arrow keys, one tile at a time along a shortest free path, until within
  // `range` tiles of the target.
  static void WalkNear(int targetX, int targetY, int range) {
    static constexpr std::pair<SDL_Keycode, SDL_Scancode> kArrows[] = {
        {SDLK_UP, SDL_SCANCODE_UP}, {SDLK_RIGHT, SDL_SCANCODE_RIGHT},
        {SDLK_DOWN, SDL_SCANCODE_DOWN}, {SDLK_LEFT, SDL_SCANCODE_LEFT}};
    for (int steps = 0; steps < 200; ++steps) {
      const TilePosition me = Session().UserPosition;
      if (std::abs(me.X - targetX) <= range && std::abs(me.Y - targetY) <= range) return;
      const int heading = FirstStepToward(me, targetX, targetY, range);
      ASSERT_NE(heading, 0) << "no way from " << me.X << "," << me.Y;
      const auto [key, code] = kArrows[heading - 1];
      PushKey(key, code, true);
      const bool moved = PassUntil([&] { return Session().UserPosition.X != me.X || Session().UserPosition.Y != me.Y; });
      PushKey(key, code, false);
      Frames(1);
      ASSERT_TRUE(moved);
      ASSERT_TRUE(PassUntil([] { return !Engine().ViewScrolling; }));
    }
    FAIL() << "still not near " << targetX << "," << targetY;
  }

  // What the renderer shows, as <name>.bmp under the build folder's artifacts, for a person
  // to look at.
  static void KeepPicture(const std::string& name) {
    Frames(2);
    SDL_Renderer* renderer = window_->Renderer();
    int w = 0, h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &w, &h), 0);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
    const std::filesystem::path file = std::filesystem::path(KAL_BINARY_DIR) / "artifacts" / (name + ".bmp");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_EQ(SDL_SaveBMP(shot, file.c_str()), 0);
    SDL_FreeSurface(shot);
  }

  std::unique_ptr<DemoServer> server_;

 private:
  // The heading of the first step of a shortest path over walkable tiles, 0 without one.
  static int FirstStepToward(TilePosition from, int targetX, int targetY, int range) {
    std::map<std::pair<int, int>, int> firstHeading;
    std::deque<std::pair<int, int>> open{{from.X, from.Y}};
    firstHeading[{from.X, from.Y}] = 0;
    while (!open.empty()) {
      const auto [x, y] = open.front();
      open.pop_front();
      if (std::abs(x - targetX) <= range && std::abs(y - targetY) <= range) return firstHeading[{x, y}];
      for (int h = 1; h <= 4; ++h) {
        const HeadingDelta d = DeltaOfHeading(h);
        const std::pair<int, int> next{x + d.dx, y + d.dy};
        if (firstHeading.count(next) || !CanWalkTo(next.first, next.second)) continue;
        firstHeading[next] = firstHeading[{x, y}] == 0 ? h : firstHeading[{x, y}];
        open.push_back(next);
      }
    }
    return 0;
  }
};

}  // namespace kal::test
