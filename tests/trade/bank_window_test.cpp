// frmBancoObj: item details, the deposit and withdraw buttons and drags, the gold buttons.
#include "trade/trade_fixture.h"
#include "trade/bank_window.h"
#include "trade/trade_grids.h"
#include "protocol/messages/client_trade.h"

namespace kal::test {
namespace {

// The column count comes from the control itself, and slots count from 1. With 5 columns, slot 7
// is clicked at (37, 37).
void Select(clsGrapchicalInventory& control, int slot) {
  const int columns = control.Columns();
  control.MouseUp(PointerButton::Left, ((slot - 1) % columns) * 32 + 5, ((slot - 1) / columns) * 32 + 5, true);
}

// SetUp puts items in bank slots 2 and 3 and inventory slots 7 to 9. It then copies the session
// arrays into the window's Bank and User models before showing the window.
class BankWindowTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    // The last Item argument is the type the cases refer to: shield 16, key 54, axe 2, bread 1,
    // ring 30.
    SlotItem shield = Item(20, 1, 0, "Escudo", 16);
    shield.MaxHit = 0;
    shield.MinDef = 3;
    shield.MaxDef = 6;
    Session().BankItems[2] = shield;
    Session().BankItems[3] = Item(21, 4, 0, "Llave", 54);
    SlotItem axe = Item(22, 1, 0, "Hacha", 2);
    axe.MinHit = 2;
    axe.MaxHit = 9;
    axe.MaxDef = 1;
    Session().Inventory.SetItem(7, axe);
    Session().Inventory.SetItem(8, Item(23, 12, 0, "Pan", 1));
    Session().Inventory.SetItem(9, Item(24, 1, 0, "Anillo", 30));
    BankView& w = BankWindow();
    w.Bank.Init(kBankSlots);
    w.User.Init(kInventorySlots);
    for (int s = 1; s <= kBankSlots; ++s) w.Bank.SetItem(s, Session().BankItems[s]);
    for (int s = 1; s <= kInventorySlots; ++s) w.User.SetItem(s, Session().Inventory.Item(s));
    EXPECT_TRUE(Forms().Show(FormId::frmBancoObj, FormId::frmMain));
  }
};

TEST_F(BankWindowTest, ClicksShowTheDetailsTheirTypesHave) {
  struct Case {
    const char* what;
    bool bank;
    int slot;
    std::string name;
    bool shown;
    // After the name, the cases read the three figure labels. From the axe (MaxHit 9, MinHit 2,
    // MaxDef 1), these are the maximum hit, the minimum hit and the defence. The shield's defence
    // shows as "3 / 6".
    std::string first, second, third;
  } cases[] = {
      {"bank shield", true, 2, "Escudo", true, "0", "0", "3 / 6"},
      {"type 54 shows no figures", true, 3, "Llave", false, "", "", ""},
      {"own axe", false, 7, "Hacha", true, "9", "2", "1"},
      {"own bread, type 1", false, 8, "Pan", true, "0", "0", "0"},
      {"own ring, type 30", false, 9, "Anillo", false, "", "", ""},
  };
  for (const Case& c : cases) {
    BankView& w = BankWindow();
    Select(c.bank ? w.BankControl : w.UserControl, c.slot);
    c.bank ? BankGridClicked() : BankUserClicked();
    // Points at the four labels of the side that was clicked. Index 0 is the name.
    const std::string* labels = c.bank ? w.BankLabels : w.UserLabels;
    EXPECT_EQ(labels[0], c.name) << c.what;
    EXPECT_EQ(c.bank ? w.BankDetailsVisible : w.UserDetailsVisible, c.shown) << c.what;
    // Types 54 and 30 still show a name, but their figures are hidden and not checked.
    if (!c.shown) continue;
    EXPECT_EQ(labels[1], c.first) << c.what;
    EXPECT_EQ(labels[2], c.second) << c.what;
    EXPECT_EQ(labels[3], c.third) << c.what;
  }
}

// A click with no selection empties the name and hides the figures, even if they were filled
// before.
TEST_F(BankWindowTest, AClickWithoutASelectionClearsTheName) {
  BankWindow().BankLabels[0] = "Escudo";
  BankWindow().BankDetailsVisible = true;
  BankGridClicked();
  EXPECT_EQ(BankWindow().BankLabels[0], "");
  EXPECT_FALSE(BankWindow().BankDetailsVisible);
}

// Both buttons send the amount from the box. Withdraw sends nothing until a bank slot is selected.
// LasActionBuy records which way the last move went.
TEST_F(BankWindowTest, ButtonsMoveTheSelectedItemWithTheBoxAmount) {
  BankWindow().Amount = "3";
  EXPECT_TRUE(Captured(BankWithdrawButton).empty()) << "no bank slot selected";
  Select(BankWindow().BankControl, 2);
  EXPECT_EQ(Captured(BankWithdrawButton), Sent(ClientBankTakeItem{2, 3}));
  EXPECT_TRUE(BankWindow().LasActionBuy);
  Select(BankWindow().UserControl, 8);
  EXPECT_EQ(Captured(BankDepositButton), Sent(ClientBankPutItem{8, 3}));
  EXPECT_FALSE(BankWindow().LasActionBuy);
}

// The player carries only 10 gold, yet 50 is sent for deposit and 9999999 for withdrawal. Neither
// amount is checked on this side.
TEST_F(BankWindowTest, GoldButtonsSendTheGoldBoxUnchecked) {
  Session().GoldCarried = 10;
  BankWindow().GoldAmount = "50";
  EXPECT_EQ(Captured(BankDepositGoldButton), Sent(ClientDepositar{50}));
  BankWindow().GoldAmount = "9999999";
  EXPECT_EQ(Captured(BankWithdrawGoldButton), Sent(ClientRetirar{9999999}));
}

// Close sends the request and clears NoPuedeMover, but leaves the window visible.
TEST_F(BankWindowTest, CloseOnlyAsks) {
  BankWindow().NoPuedeMover = true;
  EXPECT_EQ(Captured(BankCloseButton), Sent(ClientBankClose{}));
  EXPECT_FALSE(BankWindow().NoPuedeMover);
  EXPECT_TRUE(Forms().IsVisible(FormId::frmBancoObj));
}

// A release outside the grid sends a move with the box amount of 5. A release inside sends
// nothing. x equal to the grid width already counts as outside, and so does a negative y.
TEST_F(BankWindowTest, DragsOutOfAGridDepositOrWithdraw) {
  struct Case {
    const char* what;
    bool fromBank;
    int selected;  // 0: none
    int x, y;
    Bytes sent;
  } cases[] = {
      {"bank item released below its grid", true, 2, 40, kBankGridHeight + 40, Sent(ClientBankTakeItem{2, 5})},
      {"bank item released inside", true, 2, 40, 40, {}},
      {"own item released above its grid", false, 8, 40, -30, Sent(ClientBankPutItem{8, 5})},
      {"own item released on its right edge", false, 8, kBankUserGridWidth, 10, Sent(ClientBankPutItem{8, 5})},
      {"own item released inside", false, 8, 40, 40, {}},
      {"nothing selected sends nothing", true, 0, 40, -30, {}},
      {"nothing selected on the player's side either", false, 0, 40, -30, {}},
  };
  for (const Case& c : cases) {
    BankView& w = BankWindow();
    w.Amount = "5";
    clsGrapchicalInventory& control = c.fromBank ? w.BankControl : w.UserControl;
    control.DeselectItem();
    if (c.selected) Select(control, c.selected);
    control.uMoveItem = control.sMoveItem = true;
    // The expected outcome is worked out with the same InsideGrid test and the control's own
    // layout.
    const bool inside = InsideGrid(c.x, c.y, control.GetLayout().width, control.GetLayout().height);
    EXPECT_EQ(Captured([&] { c.fromBank ? BankGridReleased(c.x, c.y) : BankUserReleased(c.x, c.y); }), c.sent)
        << c.what;
    // After the release, uMoveItem stays set only when the release was inside the grid.
    EXPECT_EQ(control.uMoveItem, inside) << c.what << ": a drag out ends";
  }
}

// After unloading, both amount boxes read "1" again and the player's gold label reads "0".
TEST_F(BankWindowTest, UnloadingGivesAFreshWindow) {
  BankWindow().Amount = "12";
  BankWindow().UserGold = "500";
  Forms().Unload(FormId::frmBancoObj);
  EXPECT_EQ(BankWindow().Amount, "1");
  EXPECT_EQ(BankWindow().GoldAmount, "1");
  EXPECT_EQ(BankWindow().UserGold, "0");
}

}  // namespace
}  // namespace kal::test
