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
#include "engine/archive_bitmaps.h"
#include "engine/body_index_files.h"
#include "engine/equipment_files.h"
#include "engine/grh_index_file.h"
#include "engine/surface_manager.h"
#include "core/settings_builtin_values.h"
#include "platform/sdl/render_device.h"
#include "resources/archive_key.h"
#include "engine/grh_tables_loader.h"
#include "engine/tile_engine.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/end_of_connection.h"
#include "net/handlers/register_all_handlers.h"
#include "net/handlers/session_lifetime.h"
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
#include "ui_platform/window_pictures.h"

namespace kal::test {

class GameE2eTest : public HeadlessUiTest {
 public:
  static constexpr const char* kPassword = "clave123";

  // One main-loop pass: the engine draws the view (its scroll going on, so that one step
  // can follow another) and the windows are drawn over it.
  static void Pass() {
    PollSockets();
    if (Forms().IsVisible(FormId::frmMain)) {
      Engine().FrameTicks = 16 * 0.018f;  // as a 16 ms frame would measure
      DrawViewFrame();
      PollMovementKeys();
    }
    FlushOutgoingQueue();
    ComposeView();
    ProcessWindowEvents(false);
  }

  // The demo world's graphics, drawn through the window's renderer as the client draws them.
  static void SetUpTestSuite() {
    HeadlessUiTest::SetUpTestSuite();
    const DemoWorldFolder& world = DemoWorldFolder::Get();
    if (world.Path().empty()) return;  // each test's set-up reports it
    SetProgramFolder(world.Path());
    SetArchiveKey(kDefaultArchivePassPhrase, ResourceKind::Graphics);
    ClientDrawDevice() = std::make_unique<SdlDrawDevice>(window_->Renderer());
    ASSERT_TRUE(StartEngine(*ClientDrawDevice(), CreateSurfaceCache(false, world.Path() / "RECURSOS")));
    Engine().Surfaces->Initialize(ClientDrawDevice().get(), false, "", 64);
    ASSERT_TRUE(LoadGrhInfo());
    LoadBodies();
    LoadHeads();
    LoadHelmets();
    LoadFxs();
    LoadWeapons();
    LoadShields();
    LoadColors();
  }
  static void TearDownTestSuite() {
    StopEngine();
    ClientDrawDevice().reset();
    HeadlessUiTest::TearDownTestSuite();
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
    ResetGameSessionLifetime();  // what a past test's game left, as a new game finds it
    Session() = SessionState{};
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

  // A pass drawn as the client draws it, read twice from the renderer: the world alone
  // (the view composed), then with the windows over it.
  struct FramePictures {
    Picture world, shown;
  };
  static FramePictures DrawAndRead() {
    Frames(2);
    if (Forms().IsVisible(FormId::frmMain)) DrawViewFrame();
    ComposeView();
    FramePictures pictures;
    pictures.world = ReadWindow();
    ProcessWindowEvents(true);
    pictures.shown = ReadWindow();
    return pictures;
  }
  // What the renderer shows, as <name>.bmp under the build folder's artifacts, for a person
  // to look at; `form` must be drawn over the world there, the world around it untouched.
  static void KeepPicture(const std::string& name, FormId form) {
    const FramePictures pictures = DrawAndRead();
    SavePicture(pictures.shown, name);
    ASSERT_TRUE(Forms().IsVisible(form)) << FormName(form);
    ExpectWindowOverWorld(pictures.shown, pictures.world, FormRect(form), name.c_str(), OtherWindows(form));
  }
  // A box (message or input) over the world, drawn where the box's window stands.
  static void KeepPictureOfBox(const std::string& name) {
    const FramePictures pictures = DrawAndRead();
    SavePicture(pictures.shown, name);
    const std::optional<PictureRect> box = TopBoxRect();
    ASSERT_TRUE(box) << name << ": no box is drawn";
    ExpectWindowOverWorld(pictures.shown, pictures.world, *box, name.c_str(), OtherWindows(FormId::frmMain));
  }
  // Once a window closed, nothing of it is left: the world shows wherever no window that is
  // still open stands.
  static void ExpectNothingLeftOverTheWorld(const std::string& what) {
    const FramePictures pictures = DrawAndRead();
    ExpectSceneDrawn(pictures.world, kMapView, what.c_str());
    EXPECT_LT(DifferingShare(pictures.shown, pictures.world, kMapView, OtherWindows(FormId::frmMain)), 0.02)
        << what << ": something is left over the world";
  }
  // Where the windows shown besides `form` and the game window stand, and the box if one is up.
  static PictureRects OtherWindows(FormId form) {
    PictureRects rects;
    for (FormId id : Forms().LoadedForms())
      if (id != form && id != FormId::frmMain && Forms().IsVisible(id)) rects.push_back(FormRect(id));
    if (const std::optional<PictureRect> box = TopBoxRect()) rects.push_back(*box);
    for (const ImGuiPopupData& popup : ImGui::GetCurrentContext()->OpenPopupStack)  // open menus and lists
      if (popup.Window)
        rects.push_back({static_cast<int>(popup.Window->Pos.x), static_cast<int>(popup.Window->Pos.y),
                         static_cast<int>(popup.Window->Size.x), static_cast<int>(popup.Window->Size.y)});
    return rects;
  }
  // Where a form's window stands on screen.
  static PictureRect FormRect(FormId form) {
    const ImGuiWindow* w = ImGui::FindWindowByName(std::string(FormName(form)).c_str());
    if (!w) return {};
    return {static_cast<int>(w->Pos.x), static_cast<int>(w->Pos.y), static_cast<int>(w->Size.x),
            static_cast<int>(w->Size.y)};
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
