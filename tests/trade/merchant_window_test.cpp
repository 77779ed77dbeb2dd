// frmComerciar: labels, buttons, the gold check and the drags, on a window opened as the
// server's opening message leaves it.
#include "trade/trade_fixture.h"
#include "trade/amount_text.h"
#include "trade/merchant_window.h"
#include "trade/trade_grids.h"
#include "protocol/messages/client_trade.h"

namespace kal::test {
namespace {

// Number of 32-pixel cells per row of the merchant grid.
constexpr int kColumns = kMerchantGridWidth / 32;

// A left click on a slot of a grid control, as the control itself takes it.
void Select(clsGrapchicalInventory& control, int slot) {
  // The same column count is used for the merchant grid and for the player's grid.
  const int x = ((slot - 1) % kColumns) * 32 + 5, y = ((slot - 1) / kColumns) * 32 + 5;
  control.MouseUp(PointerButton::Left, x, y, true);
}

class MerchantWindowTest : public TradeTest {
 protected:
  // Merchant slot 1 holds potions of value 3.0, slot 2 swords of value 2.7 with hit 1/5, and slot
  // 3 a ring with FirstFlag 15. The player holds apples of value 2.7 in slot 4 and a helmet of
  // value 20 with defence 2/4 in slot 5.
  void SetUp() override {
    TradeTest::SetUp();
    MerchantItem potion;
    // Assigning through SlotItem& sets only the base part, so the MerchantItem flags keep their
    // defaults unless set afterwards.
    static_cast<SlotItem&>(potion) = Item(38, 500, 3.0f, "Poci\xC3\xB3n roja", 11);
    Session().MerchantItems[1] = potion;
    MerchantItem sword;
    static_cast<SlotItem&>(sword) = Item(2, 10, 2.7f, "Espada", 2);
    sword.MinHit = 1;
    sword.MaxHit = 5;
    Session().MerchantItems[2] = sword;
    MerchantItem premium;
    static_cast<SlotItem&>(premium) = Item(40, 1, 9.0f, "Anillo", 30);
    premium.FirstFlag = 15;
    Session().MerchantItems[3] = premium;
    Session().Inventory.SetItem(4, Item(50, 6, 2.7f, "Manzana", 1));
    Session().Inventory.SetItem(5, Item(51, 1, 20.0f, "Casco", 17));
    Session().Inventory.slots[5].MinDef = 2;
    Session().Inventory.slots[5].MaxDef = 4;
    Open();
  }

  // Fills both grid models from the session and shows the window. It runs again after an unload to
  // reopen the window.
  static void Open() {
    MerchantView& w = MerchantWindow();
    w.User.Init(kInventorySlots);
    w.Npc.Init(kMerchantControlSlots);
    for (int s = 1; s <= kInventorySlots; ++s) w.User.SetItem(s, Session().Inventory.Item(s));
    for (int s = 1; s <= kMerchantSlots; ++s) w.Npc.SetItem(s, Session().MerchantItems[s]);
    ASSERT_TRUE(Forms().Show(FormId::frmComerciar, FormId::frmMain));
  }

  static void ClickNpc(int slot) {
    Select(MerchantWindow().NpcControl, slot);
    MerchantNpcClicked();
  }
  static void ClickUser(int slot) {
    Select(MerchantWindow().UserControl, slot);
    MerchantUserClicked();
  }
  // Calls MerchantAmountChanged after setting the text, as each edit of the box does.
  static void SetAmount(const char* text) {
    MerchantWindow().Amount = text;
    MerchantAmountChanged();
  }
};

// The merchant grid holds 50 slots and the player's grid 30. The window opens with no selection,
// the hint label and an amount of "1".
TEST_F(MerchantWindowTest, OpensWithNothingSelectedAndTheHintLabel) {
  const MerchantView& w = MerchantWindow();
  EXPECT_EQ(w.NpcControl.MaxObjs(), 50);
  EXPECT_EQ(w.UserControl.MaxObjs(), 30);
  EXPECT_EQ(w.NpcControl.SelectedItem(), 0);
  EXPECT_EQ(w.Labels[0], "Haz Click en algun item m\xC3\xA1s informaci\xC3\xB3n.");
  EXPECT_EQ(w.Amount, "1");
  EXPECT_TRUE(Captured(MerchantBuyButton).empty()) << "nothing selected";
}

// A merchant price is value times amount rounded up: 2.7 * 3 = 8.1 shows as 9, and 3.0 * 2 = 6.
// Selling truncates instead, so three apples show 8. Merchant items are labelled "Valor" and the
// player's own items "Precio".
TEST_F(MerchantWindowTest, ClicksShowTheItemAndItsPrice) {
  struct Case {
    const char* what;
    void (*click)(int);
    int slot;
    const char* amount;
    std::string name, price, range;
    bool rangeShown;
  } cases[] = {
      {"merchant weapon", ClickNpc, 2, "3", "Espada", "Valor : 9", "Hit: 1/5", true},
      {"merchant potion", ClickNpc, 1, "2", "Poci\xC3\xB3n roja", "Valor : 6", "", false},
      {"own helmet sells", ClickUser, 5, "1", "Casco", "Precio : 20", "Def: 2/4", true},
      {"own apples sell truncated", ClickUser, 4, "3", "Manzana", "Precio : 8", "", false},
  };
  for (const Case& c : cases) {
    MerchantWindow().Amount = c.amount;
    c.click(c.slot);
    const MerchantView& w = MerchantWindow();
    EXPECT_EQ(w.Labels[0], c.name) << c.what;
    EXPECT_EQ(w.Labels[1], c.price) << c.what;
    EXPECT_EQ(w.RangeVisible, c.rangeShown) << c.what;
    if (c.rangeShown) {
      EXPECT_EQ(w.Labels[2], c.range) << c.what;
    }
  }
}

// Selecting in one grid clears the other grid's selection. NpcClickedLast tracks which grid was
// used last.
TEST_F(MerchantWindowTest, AClickOnOneGridDeselectsTheOther) {
  ClickNpc(1);
  ClickUser(4);
  EXPECT_EQ(MerchantWindow().NpcControl.SelectedItem(), 0);
  EXPECT_FALSE(MerchantWindow().NpcClickedLast);
  ClickNpc(2);
  EXPECT_EQ(MerchantWindow().UserControl.SelectedItem(), 0);
  EXPECT_TRUE(MerchantWindow().NpcClickedLast);
}

// The total goes into label 0 and uses the grid clicked last: three swords round up to 9, three
// apples truncate to 8. Before any click, the hint stays.
TEST_F(MerchantWindowTest, AnAmountChangeShowsTheTotalOfTheLastClickedGrid) {
  SetAmount("4");
  EXPECT_EQ(MerchantWindow().Labels[0], "Haz Click en algun item m\xC3\xA1s informaci\xC3\xB3n.") << "nothing clicked yet";
  ClickNpc(2);
  SetAmount("3");
  EXPECT_EQ(MerchantWindow().Labels[0], "Precio : 9");
  ClickUser(4);
  SetAmount("3");
  EXPECT_EQ(MerchantWindow().Labels[0], "Precio : 8");
}

// A FirstFlag price shows as "KvP" and disables the amount. Selecting an ordinary merchant item,
// an item of the player's own, or reopening the window enables it again.
TEST_F(MerchantWindowTest, APremiumItemDisablesTheAmountUntilAnOrdinaryItemIsSelected) {
  ClickNpc(3);
  EXPECT_EQ(MerchantWindow().Labels[1], "KvP : 15");
  EXPECT_FALSE(MerchantWindow().AmountEnabled);
  ClickNpc(1);
  EXPECT_TRUE(MerchantWindow().AmountEnabled) << "an ordinary item of the merchant";
  ClickNpc(3);
  ClickUser(4);
  EXPECT_TRUE(MerchantWindow().AmountEnabled) << "an item of the player's own";
  ClickNpc(3);
  Forms().Unload(FormId::frmComerciar);
  Open();
  EXPECT_TRUE(MerchantWindow().AmountEnabled);
}

// With FirstFlag 0, a SecondFlag price shows as "Eldhires" and also disables the amount.
TEST_F(MerchantWindowTest, EldhiresPriceDisablesTheAmountToo) {
  Session().MerchantItems[3].FirstFlag = 0;
  Session().MerchantItems[3].SecondFlag = 7;
  ClickNpc(3);
  EXPECT_EQ(MerchantWindow().Labels[1], "Eldhires : 7");
  EXPECT_FALSE(MerchantWindow().AmountEnabled);
}

// The gold is checked against the rounded-up total: 3 gold buys one potion, but 2 cannot; three
// swords cost 9, so 9 buys them and 8 cannot. Ten thousand potions cost 30000. The throttle is
// reset so each case may buy.
TEST_F(MerchantWindowTest, BuyingChecksTheGoldAgainstTheRoundedUpPrice) {
  struct Case {
    const char* what;
    int32_t gold;
    int slot;
    const char* amount;
    bool sent;
  } cases[] = {
      {"three gold buys one item of value 3", 3, 1, "1", true},
      {"two gold cannot buy it", 2, 1, "1", false},
      {"three units of 2.7 cost 9", 9, 2, "3", true},
      {"eight gold is short of 9", 8, 2, "3", false},
      {"ten thousand potions with a full purse", std::numeric_limits<int32_t>::max(), 1, "10000", true},
  };
  for (const Case& c : cases) {
    MerchantBuyThrottle().Reset();
    MainConsole().Clear();
    Session().GoldCarried = c.gold;
    SetAmount(c.amount);
    ClickNpc(c.slot);
    const Bytes sent = Captured(MerchantBuyButton);
    if (c.sent) {
      // The amount sent is the box text read by TextAmount and narrowed to int16.
      EXPECT_EQ(sent, Sent(ClientMerchantBuy{static_cast<uint8_t>(c.slot), static_cast<int16_t>(TextAmount(c.amount))}))
          << c.what;
      EXPECT_EQ(ConsoleText(), "") << c.what;
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
      EXPECT_EQ(ConsoleText(), "Se necesita m\xC3\xA1s oro.") << c.what;
    }
  }
}

// 1e6 * 10000 = 1e10, which is above the int32 limit of 2147483647. The buy is refused with the
// gold message, while the label still shows the full total.
TEST_F(MerchantWindowTest, ATotalBeyond32BitsIsRefusedNotPricedZero) {
  Session().MerchantItems[1].Value = 1.0e6f;
  Session().GoldCarried = std::numeric_limits<int32_t>::max();
  SetAmount("10000");
  ClickNpc(1);
  EXPECT_TRUE(Captured(MerchantBuyButton).empty());
  EXPECT_EQ(ConsoleText(), "Se necesita m\xC3\xA1s oro.");
  EXPECT_EQ(MerchantWindow().Labels[1], "Valor : 10000000000");
}

// A second buy 150 ms after the first sends nothing. At 200 ms one is sent again, so the guard is
// shorter than 200 ms.
TEST_F(MerchantWindowTest, ASecondBuyWithin200MillisecondsSendsNothing) {
  Session().GoldCarried = 100;
  ClickNpc(1);
  EXPECT_FALSE(Captured(MerchantBuyButton).empty());
  clock_.Advance(150);
  EXPECT_TRUE(Captured(MerchantBuyButton).empty());
  clock_.Advance(50);
  EXPECT_FALSE(Captured(MerchantBuyButton).empty());
}

// Six apples sell with no gold carried, and the amount is sent as typed. Close only sends its
// request.
TEST_F(MerchantWindowTest, SellingHasNoGoldCheckAndCloseOnlyAsks) {
  ClickUser(4);
  SetAmount("6");
  EXPECT_EQ(Captured(MerchantSellButton), Sent(ClientMerchantSell{4, 6}));
  EXPECT_EQ(Captured(MerchantCloseButton), Sent(ClientMerchantClose{}));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmComerciar)) << "the window waits for the server's end message";
}

// A merchant item released anywhere outside its grid buys two: on the right edge, above it, or
// over the player's grid. Without the gold (5 against a price of 6), it prints a different message
// from the button. An own item sells only when released left of its grid, x = 0 included, and
// within the merchant grid's height.
TEST_F(MerchantWindowTest, DragsBuyOutsideTheMerchantGridAndSellOverIt) {
  struct Case {
    const char* what;
    bool fromNpc;
    int x, y;
    int32_t gold;
    Bytes sent;
    const char* console;
  } cases[] = {
      {"merchant item released inside", true, 40, 40, 100, {}, ""},
      {"merchant item released on the player's grid", true, 300, 40, 100, Sent(ClientMerchantBuy{1, 2}), ""},
      {"merchant item released on the right edge", true, kMerchantGridWidth, 40, 100, Sent(ClientMerchantBuy{1, 2}), ""},
      {"merchant item released above", true, 40, -3, 100, Sent(ClientMerchantBuy{1, 2}), ""},
      {"merchant item without the gold", true, 300, 40, 5, {}, "No tienes suficiente oro."},
      {"own item released over the merchant", false, -100, 40, 0, Sent(ClientMerchantSell{4, 2}), ""},
      {"own item released on its left edge", false, 0, 40, 0, Sent(ClientMerchantSell{4, 2}), ""},
      {"own item released left but below", false, -100, kMerchantGridHeight + 5, 0, {}, ""},
      {"own item released inside", false, 40, 40, 0, {}, ""},
      {"own item released to the right", false, 400, 40, 0, {}, ""},
  };
  for (const Case& c : cases) {
    MainConsole().Clear();
    Session().GoldCarried = c.gold;
    SetAmount("2");
    c.fromNpc ? ClickNpc(1) : ClickUser(4);
    clsGrapchicalInventory& control = c.fromNpc ? MerchantWindow().NpcControl : MerchantWindow().UserControl;
    control.uMoveItem = control.sMoveItem = true;
    const Bytes sent = Captured([&] { c.fromNpc ? MerchantNpcReleased(c.x, c.y) : MerchantUserReleased(c.x, c.y); });
    EXPECT_EQ(sent, c.sent) << c.what;
    EXPECT_EQ(ConsoleText(), c.console) << c.what;
  }
}

// Slot 40 lies past the three items set but within the grid's 50 slots. It shows an empty name, a
// price of 0 and no range.
TEST_F(MerchantWindowTest, SlotsBeyondTheMerchantsListAreEmpty) {
  ClickNpc(40);
  EXPECT_EQ(MerchantWindow().Labels[0], "");
  EXPECT_EQ(MerchantWindow().Labels[1], "Valor : 0");
  EXPECT_FALSE(MerchantWindow().RangeVisible);
}

}  // namespace
}  // namespace kal::test
