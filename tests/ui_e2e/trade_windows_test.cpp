// The merchant, bank and amount windows played headless against the demo server and the
// demo world: a character beside the town's Comerciante clicks him, buys three potions by
// dragging them out of his grid, sells one, closes; walks to the Banquero, deposits a
// potion and 50 gold, takes them back, closes with Escape, walks on and drops some gold
// through the amount window. What the server
// saved agrees with what the windows showed. Pictures of the windows are kept under the
// build folder.
#include <vector>

#include "core/views/trade_views.h"
#include "support/support_log.h"
#include "ui_e2e/game_e2e_fixture.h"

namespace kal::test {
namespace {

constexpr const char* kAccount = "mercader";
constexpr const char* kCharacter = "Berta";
constexpr int kMerchantX = 66, kMerchantY = 35, kBankerX = 32, kBankerY = 35;
// Where the windows stand: centred in the 800 x 600 game window.
constexpr float kMerchantLeft = 400 - 520 / 2, kMerchantTop = 300 - 440 / 2;
constexpr float kBankLeft = 400 - 500 / 2, kBankTop = 300 - 420 / 2;

class TradeWindowsTest : public GameE2eTest {
 protected:
  void SetUp() override {
    GameE2eTest::SetUp();
    ASSERT_TRUE(LoadObjectNames());
    ASSERT_TRUE(LoadGrhInfo());  // the graphics of items on the ground
  }

  // A character of the account standing four tiles south of the merchant, as a new one is made.
  void CreateCharacterBesideTheMerchant() {
    server::CharacterRecord r = NewCharacter(kCharacter, kMerchantX, kMerchantY + 4);
    r.Heading = 1;
    r.Gold = 100;
    r.Inventory[0] = {1, 5, false};  // red potions
    r.Inventory[1] = {2, 5, false};  // blue potions
    StoreCharacter(kAccount, r);
  }

  static void EnterTheWorld() {
    GameE2eTest::EnterTheWorld(kAccount, kCharacter);
    // The townsfolk around arrive with the rest of the entry messages.
    ASSERT_TRUE(PassUntil([] { return MapTiles()(kMerchantX, kMerchantY).CharIndex != 0; }));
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
  KeepPicture("merchant_window", FormId::frmComerciar);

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
  KeepPicture("merchant_window_after_buying", FormId::frmComerciar);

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
  ExpectNothingLeftOverTheWorld("frmComerciar closed");
  EXPECT_FALSE(Session().Trading);

  // To the banker, on foot.
  WalkNear(kBankerX, kBankerY, 3);
  const ImVec2 banker = TileOnScreen(kBankerX, kBankerY);
  Click(banker.x, banker.y);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmBancoObj); }));
  Frames(2);
  EXPECT_EQ(BankWindow().UserGold, "0");
  KeepPicture("bank_window", FormId::frmBancoObj);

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
  KeepPicture("bank_window_after_deposits", FormId::frmBancoObj);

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
  ExpectNothingLeftOverTheWorld("frmBancoObj closed");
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
  KeepPicture("amount_window", FormId::FrmCantidad);
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_TRUE(PassUntil([] { return Session().GoldCarried == 45; }));
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCantidad));
  ExpectNothingLeftOverTheWorld("FrmCantidad closed");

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
