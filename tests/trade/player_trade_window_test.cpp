// frmComerciarUsu: the help lines, the amount box, adding to and taking back from the
// offer, the confirm, accept, reject and cancel buttons, the gold selections and the chat,
// on a window opened as the server's opening message leaves it.
#include <limits>

#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_trade.h"
#include "trade/player_trade_text.h"
#include "trade/player_trade_window.h"
#include "trade/trade_fixture.h"

namespace kal::test {
namespace {

// The largest 32-bit amount, where the amount box's value saturates instead of wrapping.
constexpr int32_t kMaxLong = std::numeric_limits<int32_t>::max();

// Clicks inside one cell of a grid control: slots are 1-based and laid out row by row across
// Columns(), with 32-pixel cells, and the click lands 5 pixels into the cell. For example, with 5
// columns slot 7 gives column (7-1)%5 = 1 and row (7-1)/5 = 1, so the click is at (37, 37).
void Select(clsGrapchicalInventory& control, int slot) {
  const int columns = control.Columns();
  control.MouseUp(PointerButton::Left, ((slot - 1) % columns) * 32 + 5, ((slot - 1) / columns) * 32 + 5, true);
}

// The encoded offer request the window is expected to queue: source slot, signed amount, then
// offer slot. Removals below expect a negative amount.
Bytes Offer(uint8_t slot, int32_t amount, uint8_t offerSlot) { return Sent(ClientPlayerTradeOffer{slot, amount, offerSlot}); }

// Splits the console text on CRLF and drops empty pieces, so blank lines and a trailing CRLF add
// nothing. For example, "a\r\n\r\nb\r\n" gives {"a", "b"}.
std::vector<std::string> Lines(const ConsoleModel& console) {
  std::vector<std::string> lines;
  const std::string text = console.Text();
  size_t start = 0;
  // Using <= lets the piece after the last CRLF be examined even when it is empty; the npos check
  // is what ends the loop.
  while (start <= text.size()) {
    const size_t end = text.find("\r\n", start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

class PlayerTradeWindowTest : public TradeTest {
 protected:
  // Rebuilds the state the opening message leaves: 300 gold carried, 8000 potions in inventory
  // slot 1 and one sword in slot 3. The user grid mirrors the session inventory, and the three
  // gold grids get one slot each, with 300 in own gold and 0 in own gold offer. The window is then
  // shown over frmMain.
  void SetUp() override {
    TradeTest::SetUp();
    Session().GoldCarried = 300;
    Session().Inventory.SetItem(1, Item(38, 8000, 3.0f, "Poción roja", 11));
    Session().Inventory.SetItem(3, Item(2, 1, 2.7f, "Espada", 2));
    PlayerTradeView& w = PlayerTradeWindow();
    w.User.Init(kInventorySlots);
    w.OwnOffer.Init(kTradeOfferSlots);
    w.OtherOffer.Init(kTradeOfferSlots);
    for (InventoryGrid* gold : {&w.OwnGold, &w.OwnGoldOffer, &w.OtherGoldOffer}) gold->Init(1);
    // Copies every inventory slot into the user grid, so adds subtract from the same amounts the
    // session holds.
    for (int s = 1; s <= kInventorySlots; ++s) w.User.SetItem(s, Session().Inventory.Item(s));
    w.OwnGold.slots[1] = Item(12, 300, 0, "Oro");
    w.OwnGoldOffer.slots[1] = Item(12, 0, 0, "Oro");
    ASSERT_TRUE(Forms().Show(FormId::frmComerciarUsu, FormId::frmMain));
    w.CommerceConsole.Clear();  // the help lines, checked on their own
  }

  static PlayerTradeView& W() { return PlayerTradeWindow(); }
  // Returns "" when the console is empty, which the tests use to assert that nothing was printed.
  static std::string LastLine() {
    const std::vector<std::string> lines = Lines(W().CommerceConsole);
    return lines.empty() ? std::string{} : lines.back();
  }
  // The gold pseudo-slot is selected through the one-cell gold control, not the user grid, and the
  // matching click handler is then run as a real click would run it.
  static void SelectUser(int slot) {
    if (slot == kGoldPseudoSlot) {
      Select(W().OwnGoldControl, 1);
      PlayerTradeOwnGoldClicked();
    } else {
      Select(W().UserControl, slot);
      PlayerTradeUserClicked();
    }
  }
  static void SelectOffer(int slot) {
    if (slot == kGoldPseudoSlot) {
      Select(W().OwnGoldOfferControl, 1);
      PlayerTradeOwnGoldOfferClicked();
    } else {
      Select(W().OwnOfferControl, slot);
      PlayerTradeOwnOfferClicked();
    }
  }
  // Select, type the amount, press Add; returns the bytes the button queued, which are empty when
  // the add is refused.
  static Bytes Add(int slot, const char* amount) {
    SelectUser(slot);
    PlayerTradeAmountChanged(amount);
    return Captured(PlayerTradeAddButton);
  }
  static Bytes Remove(int slot, const char* amount) {
    SelectOffer(slot);
    PlayerTradeAmountChanged(amount);
    return Captured(PlayerTradeRemoveButton);
  }
};

// TradeAmountDigits keeps only digits, so the minus sign goes and leading zeros stay. TradeAmount
// clamps at kMaxLong, so "2147483648" and longer strings give 2147483647 rather than a wrapped
// value.
TEST(PlayerTradeText, AmountBoxKeepsDigitsAndSaturates) {
  struct Case {
    const char* typed;
    const char* kept;
    int32_t amount;
  } cases[] = {
      {"12a3", "123", 123},
      {"", "", 0},
      {"abc", "", 0},
      {"-5", "5", 5},
      {"0007", "0007", 7},
      {"2147483647", "2147483647", kMaxLong},
      {"2147483648", "2147483648", kMaxLong},
      {"99999999999999999999999999999999", "99999999999999999999999999999999", kMaxLong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TradeAmountDigits(c.typed), c.kept) << c.typed;
    EXPECT_EQ(TradeAmount(TradeAmountDigits(c.typed)), c.amount) << c.typed;
  }
}

// Each row gives one character and whether the amount box and the chat box let it through; 13, 31,
// 'ü', 'ÿ' and '→' are refused by both.
TEST(PlayerTradeText, BoxesLetThroughTheirKeys) {
  struct Case {
    char32_t c;
    bool amount, chat;
  } cases[] = {
      {U'7', true, true},  {U'a', false, true},   {8, true, true},      {46, true, true},
      {37, true, true},    {41, false, true},     {13, false, false},   {31, false, false},
      {U'ñ', false, true}, {U'€', false, true},   {U'ú', false, true},  {U'ü', false, false},
      {U'ÿ', false, false}, {U'→', false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TradeAmountKeyAccepts(c.c), c.amount) << int(c.c);
    EXPECT_EQ(TradeChatKeyAccepts(c.c), c.chat) << int(c.c);
  }
  // Pasted chat text goes through the same filter: the tab, '→' and 'ü' are dropped. The two
  // spaces that stood around the arrow stay, giving "ñu  €".
  EXPECT_EQ(TradeChatText("ho\tla ñu → ü€"), "hola ñu  €");
}

// Only an amount of exactly 1 takes "moneda"; 0 and 30 take "monedas". Removal lines open with a
// doubled '¡', and item lines print the name unchanged whatever the count.
TEST(PlayerTradeText, GoldLinesFollowTheAmount) {
  EXPECT_EQ(GoldAddedLine(1), "¡Agregaste 1 moneda de oro a tu oferta!!");
  EXPECT_EQ(GoldAddedLine(0), "¡Agregaste 0 monedas de oro a tu oferta!!");
  EXPECT_EQ(GoldRemovedLine(1), "¡¡Quitaste 1 moneda de oro de tu oferta!!");
  EXPECT_EQ(GoldRemovedLine(30), "¡¡Quitaste 30 monedas de oro de tu oferta!!");
  EXPECT_EQ(ItemAddedLine(2, "Espada"), "¡Agregaste 2 Espada a tu oferta!!");
  EXPECT_EQ(ItemRemovedLine(2, "Espada"), "¡¡Quitaste 2 Espada de tu oferta!!");
}

// Dirties the state before reopening: the grids are re-initialised and both enable flags are set.
// This shows that Show turns both flags off, prints exactly the four help lines, sizes each
// control from its grid and leaves the user grid with no selection.
TEST_F(PlayerTradeWindowTest, OpensWithBothStatesOffAndTheFourHelpLines) {
  Forms().Unload(FormId::frmComerciarUsu);
  W().User.Init(kInventorySlots);
  W().OwnOffer.Init(kTradeOfferSlots);
  W().ConfirmEnabled = W().AcceptRejectEnabled = true;
  ASSERT_TRUE(Forms().Show(FormId::frmComerciarUsu, FormId::frmMain));
  const std::vector<std::string> lines = Lines(W().CommerceConsole);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "> Una vez termines de formar tu oferta, debes presionar en \"Confirmar\", tras lo cual ya no "
                      "podrás modificarla.");
  EXPECT_EQ(lines[1], "> Luego que el otro usuario confirme su oferta, podrás aceptarla o rechazarla. Si la "
                      "rechazas, se terminará el comercio.");
  EXPECT_EQ(lines[2], "> Cuando ambos acepten la oferta del otro, se realizará el intercambio.");
  EXPECT_EQ(lines[3], "> Si se intercambian más ítems de los que pueden entrar en tu inventario, es probable que "
                      "caigan al suelo, así que presta mucha atención a esto.");
  EXPECT_FALSE(W().ConfirmEnabled);
  EXPECT_FALSE(W().AcceptRejectEnabled);
  EXPECT_EQ(W().UserControl.MaxObjs(), kInventorySlots);
  EXPECT_EQ(W().OwnOfferControl.MaxObjs(), kTradeOfferSlots);
  EXPECT_EQ(W().OwnGoldControl.MaxObjs(), 1);
  EXPECT_EQ(W().UserControl.SelectedItem(), 0);
}

// Each row records the request, the last console line and the Confirm state the add leaves. Slot 0
// stands for no selection, and an empty box neither sends nor prints.
TEST_F(PlayerTradeWindowTest, AddingChecksTheSelectionAndTheAmount) {
  struct Case {
    const char* what;
    int slot;  // 0: nothing selected
    const char* amount;
    Bytes sent;
    const char* line;
    bool confirm;
  } cases[] = {
      {"nothing selected", 0, "5", {}, "¡No tienes ningún item seleccionado!", false},
      {"empty box", 1, "", {}, "", false},
      {"one coin", kGoldPseudoSlot, "1", Offer(26, 1, 21), "¡Agregaste 1 moneda de oro a tu oferta!!", true},
      {"coins", kGoldPseudoSlot, "120", Offer(26, 120, 21), "¡Agregaste 120 monedas de oro a tu oferta!!", true},
      {"more gold than carried", kGoldPseudoSlot, "301", {}, "¡No tienes esa cantidad!", true},
      {"a number past any amount", kGoldPseudoSlot, "123456789012345678901234567890", {},
       "¡No tienes esa cantidad!", true},
      {"items", 1, "40", Offer(1, 40, 1), "¡Agregaste 40 Poción roja a tu oferta!!", true},
      {"more items than held", 3, "2", {}, "¡No tienes esa cantidad!", true},
  };
  for (const Case& c : cases) {
    // Restarts each case from the opening state; TradeTest::SetUp unloads the forms and resets the
    // session, so no case leaks into the next.
    SetUp();
    if (c.slot == 0) W().UserControl.DeselectItem();
    const Bytes sent = c.slot == 0 ? Captured(PlayerTradeAddButton) : Add(c.slot, c.amount);
    EXPECT_EQ(sent, c.sent) << c.what;
    EXPECT_EQ(LastLine(), c.line) << c.what;
    EXPECT_EQ(W().ConfirmEnabled, c.confirm) << c.what;
  }
}

// Gold moves from 300 to 180 carried and 120 offered. Two adds of the same object join one offer
// slot (40 + 2 = 42) and leave 8000 - 42 = 7958 in the user grid. GrhIndex 138 is the fixture's
// object + 100 for object 38.
TEST_F(PlayerTradeWindowTest, AddedGoodsMoveFromTheUserSideToTheOffer) {
  Add(kGoldPseudoSlot, "120");
  EXPECT_EQ(W().OwnGold.Item(1).Amount, 180);
  EXPECT_EQ(W().OwnGoldOffer.Item(1).Amount, 120);
  Add(1, "40");
  Add(1, "2");
  EXPECT_EQ(W().User.Item(1).Amount, 7958);
  const SlotItem& offered = W().OwnOffer.Item(1);
  EXPECT_EQ(offered.ObjIndex, 38);
  EXPECT_EQ(offered.Amount, 42) << "the same object joins its slot";
  EXPECT_EQ(offered.Name, "Poción roja");
  EXPECT_EQ(offered.GrhIndex, 138);
}

// One offer slot holds at most 10000 of an object. Slot 1 has 5000, and 5000 + 6000 = 11000, so
// the next add goes to empty slot 2. A later 5000 + 2000 = 7000 fits slot 1 again, and the sword,
// another object, takes slot 3.
TEST_F(PlayerTradeWindowTest, AStackPastTenThousandTakesTheNextEmptyOfferSlot) {
  W().User.SetItem(4, Item(38, 8000, 3.0f, "Poción roja", 11));
  EXPECT_EQ(Add(1, "5000"), Offer(1, 5000, 1));
  EXPECT_EQ(Add(4, "6000"), Offer(4, 6000, 2)) << "11000 would not fit slot 1";
  EXPECT_EQ(Add(4, "2000"), Offer(4, 2000, 1)) << "7000 fits slot 1 again";
  EXPECT_EQ(Add(3, "1"), Offer(3, 1, 3));
}

// Every offer slot holds something, and only slot 5 holds the potion, with 5000. 5000 + 6000 is
// over the cap and no slot is empty, so the add is dropped silently and the user grid keeps 8000.
// 5000 + 5000 = 10000 equals the cap and is accepted.
TEST_F(PlayerTradeWindowTest, WithEveryOfferSlotTakenNothingIsSentOrPrinted) {
  for (int t = 1; t <= kTradeOfferSlots; ++t) W().OwnOffer.slots[static_cast<size_t>(t)] = Item(60, 9999, 1, "Leño");
  W().OwnOffer.slots[5] = Item(38, 5000, 3.0f, "Poción roja", 11);
  EXPECT_TRUE(Add(1, "6000").empty());
  EXPECT_EQ(LastLine(), "");
  EXPECT_EQ(W().User.Item(1).Amount, 8000);
  EXPECT_EQ(Add(1, "5000"), Offer(1, 5000, 5)) << "exactly 10000 still fits";
}

// Asking for 50 back when 30 are offered takes back the 30, sent as -30. With the offer emptied,
// Confirm turns off and the confirm button sends nothing.
TEST_F(PlayerTradeWindowTest, RemovingTakesBackAtMostWhatIsOffered) {
  Add(kGoldPseudoSlot, "30");
  EXPECT_EQ(Remove(kGoldPseudoSlot, "50"), Offer(26, -30, 21));
  EXPECT_EQ(LastLine(), "¡¡Quitaste 30 monedas de oro de tu oferta!!");
  EXPECT_EQ(W().OwnGold.Item(1).Amount, 300);
  EXPECT_EQ(W().OwnGoldOffer.Item(1).Amount, 0);
  EXPECT_FALSE(W().ConfirmEnabled) << "nothing left in the offer";
  EXPECT_TRUE(Captured(PlayerTradeConfirmButton).empty());
}

// The coin word follows the amount actually removed: typing 5 with 1 offered removes 1 (singular),
// and removing 1 of 3 is singular too.
TEST_F(PlayerTradeWindowTest, TheCoinWordFollowsTheAmountRemoved) {
  Add(kGoldPseudoSlot, "1");
  EXPECT_EQ(Remove(kGoldPseudoSlot, "5"), Offer(26, -1, 21));
  EXPECT_EQ(LastLine(), "¡¡Quitaste 1 moneda de oro de tu oferta!!");
  Add(kGoldPseudoSlot, "3");
  Remove(kGoldPseudoSlot, "1");
  EXPECT_EQ(LastLine(), "¡¡Quitaste 1 moneda de oro de tu oferta!!");
}

// Item removals send source slot 0, a negative amount and the offer slot. After adding 40,
// removing 15 leaves 25 offered and 7960 + 15 = 7975 in the user grid. Asking for 99999 takes back
// only the 25, which clears the slot and restores 8000. Confirm stays on while the sword remains
// in offer slot 2.
TEST_F(PlayerTradeWindowTest, RemovedItemsGoBackToTheUserSide) {
  Add(1, "40");
  Add(3, "1");
  EXPECT_EQ(Remove(1, "15"), Offer(0, -15, 1));
  EXPECT_EQ(LastLine(), "¡¡Quitaste 15 Poción roja de tu oferta!!");
  EXPECT_EQ(W().OwnOffer.Item(1).Amount, 25);
  EXPECT_EQ(W().User.Item(1).Amount, 7975);
  EXPECT_EQ(Remove(1, "99999"), Offer(0, -25, 1));
  EXPECT_EQ(W().OwnOffer.Item(1).ObjIndex, 0) << "the whole slot taken back clears it";
  EXPECT_EQ(W().User.Item(1).Amount, 8000);
  EXPECT_TRUE(W().ConfirmEnabled) << "the sword is still offered";
  Remove(2, "1");
  EXPECT_FALSE(W().ConfirmEnabled);
}

// The no-selection message for removal spells "ítem" with an accent, unlike the add message. An
// empty box prints nothing, and an empty offer slot sends nothing.
TEST_F(PlayerTradeWindowTest, RemovingWithoutASelectionOrAnAmount) {
  W().OwnOfferControl.DeselectItem();
  EXPECT_TRUE(Captured(PlayerTradeRemoveButton).empty());
  EXPECT_EQ(LastLine(), "¡No tienes ningún ítem seleccionado!");
  Add(1, "4");
  W().CommerceConsole.Clear();
  EXPECT_TRUE(Remove(1, "").empty());
  EXPECT_EQ(LastLine(), "");
  EXPECT_TRUE(Remove(2, "3").empty()) << "an empty offer slot";
}

// UpdateInvCom returns 12 of object 38 to the user grid without passing what each session
// inventory slot holds. Slot 1 goes from 7990 up to that slot's 8000, taking 10. The remaining 2
// go to slot 5, which rises from 4 to 6, under the session's 10 there.
TEST_F(PlayerTradeWindowTest, UpdateInvComNeverGivesBackMoreThanTheInventoryHolds) {
  Session().Inventory.SetItem(5, Item(38, 10, 3.0f, "Poción roja", 11));
  W().User.SetItem(5, Item(38, 4, 3.0f, "Poción roja", 11));
  W().User.slots[1].Amount = 7990;
  UpdateInvCom(38, 12);
  EXPECT_EQ(W().User.Item(1).Amount, 8000) << "slot 1 filled to the inventory's 8000";
  EXPECT_EQ(W().User.Item(5).Amount, 6) << "the remaining 2 in the next slot of the object";
}

// Confirm needs something in the offer. Once it is pressed, add and remove are hidden and the
// amount box is disabled, and a second press queues nothing.
TEST_F(PlayerTradeWindowTest, ConfirmingLocksTheOffer) {
  EXPECT_TRUE(Captured(PlayerTradeConfirmButton).empty()) << "nothing added yet";
  Add(1, "4");
  EXPECT_EQ(Captured(PlayerTradeConfirmButton), Sent(ClientPlayerTradeConfirm{}));
  EXPECT_EQ(LastLine(), "¡Has confirmado tu oferta! Ya no puedes cambiarla.");
  EXPECT_FALSE(W().AddRemoveVisible);
  EXPECT_FALSE(W().AmountEnabled);
  EXPECT_TRUE(Captured(PlayerTradeConfirmButton).empty()) << "only once";
}

// Accept and reject send only while AcceptRejectEnabled is set. Pressing reject leaves the flag
// on, so accept still sends; pressing accept turns both off. Cancel sends its close request
// regardless of either flag.
TEST_F(PlayerTradeWindowTest, AcceptAndRejectWaitForTheOtherSidesConfirmation) {
  EXPECT_TRUE(Captured(PlayerTradeAcceptButton).empty());
  EXPECT_TRUE(Captured(PlayerTradeRejectButton).empty());
  W().AcceptRejectEnabled = true;  // what the other side's confirmation does
  EXPECT_EQ(Captured(PlayerTradeRejectButton), Sent(ClientPlayerTradeReject{}));
  EXPECT_EQ(Captured(PlayerTradeAcceptButton), Sent(ClientPlayerTradeAccept{}));
  EXPECT_TRUE(Captured(PlayerTradeAcceptButton).empty()) << "until the next confirmation";
  EXPECT_TRUE(Captured(PlayerTradeRejectButton).empty());
  EXPECT_EQ(Captured(PlayerTradeCancelButton), Sent(ClientPlayerTradeClose{})) << "cancel always asks";
}

// The gold controls and the grids share one selection. Picking gold sets the user grid's selection
// to the gold pseudo-slot and the gold control's to 1, and picking a grid slot resets the gold
// control to 0; the offer side behaves the same way. Clicking the other side's gold offer leaves
// nothing selected there.
TEST_F(PlayerTradeWindowTest, GoldControlsTakeTurnsWithTheGrids) {
  SelectUser(kGoldPseudoSlot);
  EXPECT_EQ(W().UserControl.SelectedItem(), kGoldPseudoSlot);
  EXPECT_EQ(W().OwnGoldControl.SelectedItem(), 1);
  SelectUser(3);
  EXPECT_EQ(W().UserControl.SelectedItem(), 3);
  EXPECT_EQ(W().OwnGoldControl.SelectedItem(), 0);
  SelectOffer(kGoldPseudoSlot);
  EXPECT_EQ(W().OwnOfferControl.SelectedItem(), kGoldPseudoSlot);
  SelectOffer(2);
  EXPECT_EQ(W().OwnGoldOfferControl.SelectedItem(), 0);
  Select(W().OtherGoldOfferControl, 1);
  PlayerTradeOtherGoldOfferClicked();
  EXPECT_EQ(W().OtherGoldOfferControl.SelectedItem(), 0);
}

// Typed chat is filtered as it changes, so \x01 is dropped. Enter sends the pending text once and
// clears the box, and an empty box sends nothing.
TEST_F(PlayerTradeWindowTest, EnterSendsThePendingChatOnce) {
  EXPECT_TRUE(Captured(PlayerTradeChatEnter).empty()) << "an empty box";
  PlayerTradeChatChanged("hola\x01 ¿cambias?");
  EXPECT_EQ(W().ChatText, "hola ¿cambias?");
  EXPECT_EQ(Captured(PlayerTradeChatEnter), Sent(ClientPlayerTradeChat{"hola ¿cambias?"}));
  EXPECT_EQ(W().ChatText, "");
  EXPECT_TRUE(Captured(PlayerTradeChatEnter).empty());
}

}  // namespace
}  // namespace kal::test
