// The merchant, bank and amount windows played headless against the demo server and the
// demo world: a character beside the town's Comerciante clicks him, buys three potions by
// dragging them out of his grid, sells one, closes; walks to the Banquero, deposits a
// potion and 50 gold, takes them back, closes with Escape, walks on and drops some gold
// through the amount window. What the server
// saved agrees with what the windows showed. Pictures of the windows are kept under the
// build folder.
#include <SDL.h>
#include <imgui.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "core/action_timer.h"
#include "core/custom_keys.h"
#include "core/game_tables_files.h"
#include "core/game_tables_fixed.h"
#include "core/session_state.h"
#include "core/views/account_windows.h"
#include "core/views/main_window_view.h"
#include "core/views/trade_views.h"
#include "engine/characters.h"
#include "engine/movement.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/end_of_connection.h"
#include "net/handlers/register_all_handlers.h"
#include "platform/os/posix_socket.h"
#include "platform/sdl/game_window.h"
#include "protocol/account_data.h"
#include "server/character_rules.h"
#include "server/server_log.h"
#include "engine/grh_index_file.h"
#include "engine/map.h"
#include "engine/tile_engine.h"
#include "support/demo_world.h"
#include "support/scripted_peer.h"
#include "support/support_log.h"
#include "tools/data/demo_world_table.h"
#include "account/account_actions.h"
#include "ui/account/account_views.h"
#include "ui/dialogs/trade_views.h"
#include "ui/game/main_window.h"
#include "game/main_window_input.h"
#include "ui/message_window_view.h"
#include "ui/ui_frame.h"
#include "ui_e2e/demo_server.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAccount = "mercader";
constexpr const char* kPassword = "clave123";
constexpr const char* kCharacter = "Berta";
constexpr int kMerchantX = 66, kMerchantY = 35, kBankerX = 32, kBankerY = 35;
// Where the windows stand: centred in the 800 x 600 game window.
constexpr float kMerchantLeft = 400 - 520 / 2, kMerchantTop = 300 - 440 / 2;
constexpr float kBankLeft = 400 - 500 / 2, kBankTop = 300 - 420 / 2;

class TradeWindowsTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    static const bool registered = [] {
      RegisterAccountViews();
      RegisterAllHandlers();
      RegisterMainWindow();
      RegisterMessageWindowView();
      RegisterTradeWindows();
      InitConstantTables();
      server::SetServerLogQuiet(true);
      return true;
    }();
    (void)registered;
    const DemoWorldFolder& world = DemoWorldFolder::Get();
    ASSERT_FALSE(world.Path().empty()) << world.Log();
    SetProgramFolder(world.Path());
    ASSERT_TRUE(LoadObjectNames());
    ASSERT_TRUE(LoadGrhInfo());  // the graphics of items on the ground
    server_ = std::make_unique<DemoServer>(world.Path(), folder_ / "cuentas.db");
    setenv("KALVORIA_SERVER_HOST", "127.0.0.1", 1);
    setenv("KALVORIA_SERVER_PORT", std::to_string(server_->Port()).c_str(), 1);
    SocketStartup(MakePosixSocket(), nullptr);
    Session() = SessionState{};
    Account() = AccountData{};
    CustomKeys().LoadDefaults();
    InitActionTimers(ActionTimers());
    MainEnvironment().AppActive = [] { return true; };
  }
  void TearDown() override {
    HeadlessUiTest::TearDown();
    SocketShutdown();
    ResetQueues();
    server_.reset();
    unsetenv("KALVORIA_SERVER_HOST");
    unsetenv("KALVORIA_SERVER_PORT");
  }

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
  static bool PassUntil(const std::function<bool()>& done) { return PumpUntil(Pass, done, 30000); }

  // A character of the account standing four tiles south of the merchant, as a new one is made.
  void CreateCharacterBesideTheMerchant() {
    server::AccountStore store(folder_ / "cuentas.db", 1000);
    ASSERT_TRUE(store.CreateAccount(kAccount, kPassword, "4321", "mercader@correo.com"));
    server::CharacterRecord r;
    r.AccountId = store.FindAccount(kAccount)->Id;
    r.Slot = 1;
    r.Name = kCharacter;
    r.Head = HeadTables(1, 1).empty() ? int16_t{1} : HeadTables(1, 1).front();
    r.Map = 1;
    r.X = kMerchantX;
    r.Y = kMerchantY + 4;
    r.Heading = 1;
    r.Skills.fill(5);
    r.Health = server::MaxHealth(r);
    r.Mana = server::MaxMana(r);
    r.Stamina = server::MaxStamina(r);
    r.Gold = 100;
    r.Inventory[0] = {1, 5, false};  // red potions
    r.Inventory[1] = {2, 5, false};  // blue potions
    ASSERT_TRUE(store.CreateCharacter(r));
  }

  static void EnterTheWorld() {
    Forms().Show(FormId::frmConnect);
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmConnect); }));
    Frames(2);
    Type(kAccount);
    Tap(SDLK_TAB, SDL_SCANCODE_TAB);
    Type(kPassword);
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmCuenta); }));
    SelectAccountCharacter(0);
    PlaySelectedCharacter();
    ASSERT_NE(Dialogs().TopInput(), nullptr);
    Frames(2);
    Type(kCharacter);
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmMain) && OwnCharIndex() != 0; }));
    // The townsfolk around arrive with the rest of the entry messages.
    ASSERT_TRUE(PassUntil([] { return MapTiles()(kMerchantX, kMerchantY).CharIndex != 0; }));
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
  }
  // The centre of a map tile on screen, while the player stands still.
  static ImVec2 TileOnScreen(int x, int y) {
    const TilePosition me = Session().UserPosition;
    const auto& view = main_layout::kMapView;
    return ImVec2(view.x + static_cast<float>((x - me.X + 8) * 32 + 16),
                  view.y + static_cast<float>((y - me.Y + 6) * 32 + 16));
  }
  // Replaces an amount box's text as a player would: the caret to the end, the new digits,
  // then the old ones deleted from the start (a box never stands empty).
  static void ReplaceAmount(ImVec2 boxRightEnd, const char* digits, size_t oldLength) {
    Click(boxRightEnd.x, boxRightEnd.y);
    Tap(SDLK_END, SDL_SCANCODE_END);
    Type(digits);
    Tap(SDLK_HOME, SDL_SCANCODE_HOME);
    for (size_t i = 0; i < oldLength; ++i) Tap(SDLK_DELETE, SDL_SCANCODE_DELETE);
  }

  // What the renderer shows, as a picture under the build folder, for a person to look at.
  static void KeepPicture(const char* name) {
    Frames(1);
    SDL_Renderer* renderer = window_->Renderer();
    int w = 0, h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &w, &h), 0);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
    const fs::path file = fs::path(KAL_BINARY_DIR) / "artifacts" / name;
    fs::create_directories(file.parent_path());
    EXPECT_EQ(SDL_SaveBMP(shot, file.c_str()), 0);
    SDL_FreeSurface(shot);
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

  std::unique_ptr<DemoServer> server_;
};

TEST_F(TradeWindowsTest, BuySellDepositWithdrawAndWalkOn) {
  CreateCharacterBesideTheMerchant();
  EnterTheWorld();

  // A click on the merchant opens his window with his stock on the left.
  const ImVec2 merchant = TileOnScreen(kMerchantX, kMerchantY);
  Click(merchant.x, merchant.y);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmComerciar); }));
  Frames(2);
  EXPECT_TRUE(Session().Trading);
  EXPECT_EQ(MerchantWindow().Npc.Item(1).Name, "Poci\xC3\xB3n roja");
  KeepPicture("merchant_window.bmp");

  // The first red potion of his grid, three of them, dragged out of it: a buy.
  const ImVec2 npcSlot1(kMerchantLeft + 24 + 16, kMerchantTop + 60 + 16);
  const ImVec2 userSlot1(kMerchantLeft + 272 + 16, kMerchantTop + 60 + 16);
  Click(npcSlot1.x, npcSlot1.y);
  EXPECT_EQ(MerchantWindow().Labels[0], "Poci\xC3\xB3n roja");
  EXPECT_EQ(MerchantWindow().Labels[1], "Valor : 20");
  const ImVec2 amountBox(kMerchantLeft + 216 + 100, kMerchantTop + 398 + 11);
  ReplaceAmount(amountBox, "3", 1);
  EXPECT_EQ(MerchantWindow().Amount, "3");
  EXPECT_EQ(MerchantWindow().Labels[0], "Precio : 60");
  Pointer(npcSlot1.x, npcSlot1.y);
  Pointer(npcSlot1.x, npcSlot1.y, false, true);
  Pointer(userSlot1.x, userSlot1.y, false, true);
  Pointer(userSlot1.x, userSlot1.y);
  ASSERT_TRUE(PassUntil([] { return Session().GoldCarried == 40 && MerchantWindow().User.Item(1).Amount == 8; }))
      << Session().GoldCarried;
  KeepPicture("merchant_window_after_buying.bmp");

  // One of them sold back with the button, at half its price.
  Click(userSlot1.x, userSlot1.y);
  EXPECT_EQ(MerchantWindow().Labels[1], "Precio : 30") << "three of them";
  ReplaceAmount(amountBox, "", 1);
  EXPECT_EQ(MerchantWindow().Amount, "1") << "a box emptied shows 1";
  Click(kMerchantLeft + 376 + 60, kMerchantTop + 394 + 15);  // Vender
  ASSERT_TRUE(PassUntil([] { return Session().GoldCarried == 50 && Session().Inventory.Item(1).Amount == 7; }));

  // The close button only asks; the window goes with the server's answer.
  Click(kMerchantLeft + 520 - 32 + 12, kMerchantTop + 8 + 12);
  ASSERT_TRUE(PassUntil([] { return !Forms().IsLoaded(FormId::frmComerciar); }));
  EXPECT_FALSE(Session().Trading);

  // To the banker, on foot.
  WalkNear(kBankerX, kBankerY, 3);
  const ImVec2 banker = TileOnScreen(kBankerX, kBankerY);
  Click(banker.x, banker.y);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmBancoObj); }));
  Frames(2);
  EXPECT_EQ(BankWindow().UserGold, "0");
  KeepPicture("bank_window.bmp");

  // A blue potion deposited with the button, then 50 gold.
  Click(kBankLeft + 20 + 32 + 16, kBankTop + 246 + 16);  // the player's slot 2
  EXPECT_EQ(BankWindow().UserLabels[0], "Poci\xC3\xB3n azul");
  Click(kBankLeft + 230 + 60, kBankTop + 196 + 14);  // Depositar
  ASSERT_TRUE(PassUntil([] { return Session().BankItems[1].ObjIndex == 2 && Session().Inventory.Item(2).Amount == 4; }));
  ReplaceAmount({kBankLeft + 150 + 86, kBankTop + 375 + 11}, "50", 1);
  EXPECT_EQ(BankWindow().GoldAmount, "50");
  Click(kBankLeft + 250 + 60, kBankTop + 372 + 14);  // Depositar oro
  ASSERT_TRUE(PassUntil([] { return BankWindow().UserGold == "50" && Session().GoldCarried == 0; }));
  Frames(2);
  KeepPicture("bank_window_after_deposits.bmp");

  // Both taken back.
  Click(kBankLeft + 20 + 16, kBankTop + 60 + 16);  // the bank's slot 1
  EXPECT_EQ(BankWindow().BankLabels[0], "Poci\xC3\xB3n azul");
  Click(kBankLeft + 20 + 60, kBankTop + 196 + 14);  // Retirar
  ASSERT_TRUE(PassUntil([] { return Session().BankItems[1].ObjIndex == 0 && Session().Inventory.Item(2).Amount == 5; }));
  Click(kBankLeft + 20 + 60, kBankTop + 372 + 14);  // Retirar oro
  ASSERT_TRUE(PassUntil([] { return BankWindow().UserGold == "0" && Session().GoldCarried == 50; }));

  // Escape closes as the close button does; then the arrow keys walk again.
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(PassUntil([] { return !Forms().IsLoaded(FormId::frmBancoObj); }));
  EXPECT_FALSE(Session().Trading);
  const TilePosition before = Session().UserPosition;
  for (int h = 1; h <= 4; ++h) {
    const HeadingDelta d = DeltaOfHeading(h);
    if (!CanWalkTo(before.X + d.dx, before.Y + d.dy)) continue;
    WalkNear(before.X + d.dx, before.Y + d.dy, 0);
    break;
  }
  EXPECT_NE(Session().UserPosition.X * 1000 + Session().UserPosition.Y, before.X * 1000 + before.Y);

  // The gold label asks how much gold to drop; Enter drops what was typed at the feet.
  Click(main_layout::kGold.x + 10, main_layout::kGold.y + 7);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmCantidad); }));
  Frames(2);
  Type("5");
  EXPECT_EQ(AmountWindow().Text, "5");
  KeepPicture("amount_window.bmp");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_TRUE(PassUntil([] { return Session().GoldCarried == 45; }));
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCantidad));

  server_->Stop();
  const std::vector<server::CharacterRecord> saved =
      server_->Store().Characters(server_->Store().FindAccount(kAccount)->Id);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Gold, 45);
  EXPECT_EQ(saved[0].BankGold, 0);
  EXPECT_EQ(saved[0].Inventory[0].Amount, 7);
  EXPECT_EQ(saved[0].Inventory[1].Amount, 5);
  EXPECT_EQ(saved[0].Bank[0].Object, 0);
  EXPECT_EQ(SupportLogFaults(DemoWorldFolder::Get().Path()), "");
}

}  // namespace
}  // namespace kal::test
