// Trading between two players, headless, against the demo server: Ana plays the client's
// trade window with the pointer and the keyboard, Bruno is a scripted second player on his
// own connection. An item and gold from each side, both confirmations, both acceptances:
// the goods change hands in both saved characters. Then a trade Bruno leaves by
// disconnecting before confirming: nothing moves and Ana walks on. The window's picture is
// kept as an artefact under the build folder.
#include <cstdlib>

#include "core/console.h"
#include "core/views/trade_views.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_trade.h"
#include "ui_e2e/game_e2e_fixture.h"
#include "ui_e2e/second_player.h"

namespace kal::test {
namespace {

// Ana and Bruno meet in the town square, two tiles apart.
constexpr uint8_t kAnaX = 56, kAnaY = 57, kBrunoX = 58, kBrunoY = 57;
constexpr int16_t kRedPotion = 1, kApple = 5;

// Places in the trade window, from its corner.
const ImVec2 kUserSlot1{20 + 16, 60 + 16}, kOwnGold{20 + 16, 262 + 16};
const ImVec2 kAmountBox{280 + 80, 234 + 11}, kChatBox{20 + 270, 428 + 11};
const ImVec2 kAdd{210 + 39, 264 + 13}, kConfirm{210 + 80, 296 + 13}, kAccept{400 + 39, 234 + 13};

class PlayerTradePathTest : public GameE2eTest {
 protected:
  void SetUp() override {
    GameE2eTest::SetUp();
    ASSERT_TRUE(LoadObjectNames());
    ASSERT_TRUE(LoadGrhInfo());  // the items' pictures in the grids
    server::CharacterRecord ana = NewCharacter("Ana", kAnaX, kAnaY);
    ana.Gold = 500;
    ana.Inventory[0] = {kRedPotion, 10, false};
    StoreCharacter("ana", ana);
    server::CharacterRecord bruno = NewCharacter("Bruno", kBrunoX, kBrunoY);
    bruno.Gold = 200;
    bruno.Inventory[0] = {kApple, 7, false};
    StoreCharacter("bruno", bruno);
  }

  // Bruno asks from his side; Ana clicks him and types the command: both windows open.
  void OpenTheTrade(SecondPlayer& bruno) {
    EnterTheWorld("ana", "Ana");
    ASSERT_TRUE(bruno.Enter("bruno", "Bruno", kPassword));
    ASSERT_TRUE(PassUntil([] { return BrunoIndex() != 0; }));
    const TilePosition ana = Session().UserPosition;
    bruno.Say(ClientLeftClick{uint8_t(ana.X), uint8_t(ana.Y)});
    bruno.Say(ClientComerciar{});
    const Character& b = CharacterAt(BrunoIndex());
    const ImVec2 at = TileOnScreen(b.TileX, b.TileY);
    Click(at.x, at.y);
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    Frames(2);
    Type("/COMERCIAR");
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmComerciarUsu); }));
    ASSERT_TRUE(bruno.Client().WaitFor<MsgPlayerTradeOpen>().has_value());
    Frames(2);
    EXPECT_TRUE(Session().Trading);
    EXPECT_EQ(Session().TradePartnerName, "Bruno");
  }

  static int16_t BrunoIndex() {
    for (int i = 1; i <= HighestCharIndex(); ++i)
      if (CharacterAt(i).InUse && NameWithoutClan(CharacterAt(i).DisplayName) == "Bruno") return int16_t(i);
    return 0;
  }

  // A grid cell or a gold cell clicked, an amount typed over the box's old one, then Agregar.
  static void Offer(ImVec2 cell, const char* amount) {
    ClickIn(FormId::frmComerciarUsu, cell.x, cell.y);
    ClickIn(FormId::frmComerciarUsu, kAmountBox.x, kAmountBox.y);
    Tap(SDLK_END, SDL_SCANCODE_END);
    for (int i = 0; i < 8; ++i) Tap(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    Type(amount);
    ClickIn(FormId::frmComerciarUsu, kAdd.x, kAdd.y);
    Pass();  // the request goes out
  }

  server::CharacterRecord Saved(const std::string& account) {
    server::AccountStore store(folder_ / "cuentas.db", 1000);
    return store.Characters(store.FindAccount(account)->Id).at(0);
  }

  static bool ConsoleHas(const ConsoleModel& console, const std::string& text) {
    return console.Text().find(text) != std::string::npos;
  }
};

TEST_F(PlayerTradePathTest, AnItemAndGoldFromEachSideChangeHandsAndAreSaved) {
  SecondPlayer bruno(server_->Port());
  OpenTheTrade(bruno);
  const PlayerTradeView& w = PlayerTradeWindow();
  EXPECT_TRUE(ConsoleHas(w.CommerceConsole, "> Cuando ambos acepten la oferta del otro, se realizará el intercambio."));

  // Ana: 100 of her gold and 3 red potions.
  Offer(kOwnGold, "100");
  EXPECT_TRUE(ConsoleHas(w.CommerceConsole, "¡Agregaste 100 monedas de oro a tu oferta!!"));
  Offer(kUserSlot1, "3");
  EXPECT_EQ(w.OwnOffer.Item(1).Amount, 3);
  EXPECT_EQ(w.User.Item(1).Amount, 7);
  const auto shown = bruno.Client().WaitFor<MsgPlayerTradeSlot>([](const MsgPlayerTradeSlot& m) { return m.Slot == 1; });
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->ObjIndex, kRedPotion);
  EXPECT_EQ(shown->Amount, 3);

  // Bruno: 2 apples and 50 gold, and a line of chat; Ana answers in the chat box.
  bruno.Say(ClientPlayerTradeOffer{1, 2, 1});
  bruno.Say(ClientPlayerTradeOffer{26, 50, 21});
  bruno.Say(ClientPlayerTradeChat{"¿Te sirven estas manzanas?"});
  ASSERT_TRUE(PassUntil([&] { return w.OtherOffer.Item(1).Amount == 2 && w.OtherGoldOffer.Item(1).Amount == 50; }));
  EXPECT_EQ(w.OtherOffer.Item(1).Name, "Manzana");
  ASSERT_TRUE(PassUntil([&] { return ConsoleHas(w.CommerceConsole, "Bruno> ¿Te sirven estas manzanas?"); }));
  ClickIn(FormId::frmComerciarUsu, kChatBox.x, kChatBox.y);
  Type("Claro, trato hecho");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Frames(2);
  Pass();
  const auto answer = bruno.Client().WaitFor<MsgPlayerTradeChat>(
      [](const MsgPlayerTradeChat& m) { return m.Text.starts_with("Ana>"); });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->Text, "Ana> Claro, trato hecho");

  // Both confirm; Ana's accept waits for Bruno's confirmation.
  ClickIn(FormId::frmComerciarUsu, kConfirm.x, kConfirm.y);
  EXPECT_TRUE(ConsoleHas(w.CommerceConsole, "¡Has confirmado tu oferta! Ya no puedes cambiarla."));
  EXPECT_FALSE(w.AddRemoveVisible);
  Pass();
  ASSERT_TRUE(bruno.Client().WaitFor<MsgPlayerTradeConfirmed>().has_value());
  bruno.Say(ClientPlayerTradeConfirm{});
  ASSERT_TRUE(PassUntil([&] { return w.AcceptRejectEnabled; }));
  EXPECT_TRUE(ConsoleHas(w.CommerceConsole, "Bruno ha confirmado su oferta!"));
  KeepPicture("player_trade_window", FormId::frmComerciarUsu);

  ClickIn(FormId::frmComerciarUsu, kAccept.x, kAccept.y);
  Pass();
  bruno.Say(ClientPlayerTradeAccept{});
  ASSERT_TRUE(PassUntil([] { return !Forms().IsLoaded(FormId::frmComerciarUsu) && !Session().Trading; }));
  ExpectNothingLeftOverTheWorld("frmComerciarUsu closed");
  ASSERT_TRUE(bruno.Client().WaitFor<MsgPlayerTradeClose>().has_value());
  ASSERT_TRUE(PassUntil([] { return Session().GoldCarried == 450; }));
  EXPECT_EQ(Session().Inventory.Item(1).Amount, 7);

  const server::CharacterRecord a = Saved("ana"), b = Saved("bruno");
  EXPECT_EQ(a.Gold, 450);
  EXPECT_EQ(a.Inventory[0].Amount, 7);
  EXPECT_EQ(a.Inventory[1].Object, kApple);
  EXPECT_EQ(a.Inventory[1].Amount, 2);
  EXPECT_EQ(b.Gold, 250);
  EXPECT_EQ(b.Inventory[0].Amount, 5);
  EXPECT_EQ(b.Inventory[1].Object, kRedPotion);
  EXPECT_EQ(b.Inventory[1].Amount, 3);
}

TEST_F(PlayerTradePathTest, ASecondPlayerWhoDisconnectsBeforeConfirmingMovesNothing) {
  auto bruno = std::make_unique<SecondPlayer>(server_->Port());
  OpenTheTrade(*bruno);
  Offer(kOwnGold, "100");
  bruno->Say(ClientPlayerTradeOffer{1, 2, 1});
  ASSERT_TRUE(PassUntil([] { return PlayerTradeWindow().OtherOffer.Item(1).Amount == 2; }));
  bruno.reset();  // his connection goes before he confirms

  ASSERT_TRUE(PassUntil([] { return !Forms().IsLoaded(FormId::frmComerciarUsu) && !Session().Trading; }));
  ExpectNothingLeftOverTheWorld("frmComerciarUsu closed");
  EXPECT_TRUE(ConsoleHas(MainConsole(), "Bruno ha cancelado el comercio."));
  EXPECT_EQ(Session().GoldCarried, 500);
  EXPECT_EQ(Saved("ana").Gold, 500);
  ASSERT_TRUE(PassUntil([] { return BrunoIndex() == 0; })) << "Bruno has left the world";
  const server::CharacterRecord b = Saved("bruno");
  EXPECT_EQ(b.Gold, 200);
  EXPECT_EQ(b.Inventory[0].Amount, 7);

  // Free again: Ana walks.
  const TilePosition before = Session().UserPosition;
  WalkNear(before.X, before.Y + 2, 0);
  EXPECT_EQ(Session().UserPosition.Y, before.Y + 2);
}

}  // namespace
}  // namespace kal::test
