// FrmCantidad: the typed-amount and whole-stack buttons, at the player's feet or on the
// tile under the pointer, and the end of a Shift drop's drag.
#include "trade/trade_fixture.h"
#include "trade/amount_text.h"
#include "trade/amount_window.h"
#include "engine/tile_engine.h"
#include "protocol/messages/client_items.h"

namespace kal::test {
namespace {

// The pointer over the map view on the tile two right of and one below the player's.
constexpr int kMouseX = 10 * 32 + 5, kMouseY = 7 * 32 + 5;
// These must match the position set in SetUp, (50, 50), offset by two columns and one row.
constexpr uint8_t kTileX = 52, kTileY = 51;

// Slot 3 holds 7 arrows and slot 4 holds a stack of 40000. Slot 3 is selected with a real click,
// and the amount window is then opened over frmMain.
class AmountWindowTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    Session().UserPosition = {50, 50};
    Session().Inventory.SetItem(3, Item(60, 7, 1, "Flecha"));
    Session().Inventory.SetItem(4, Item(61, 40000, 1, "Le\xC3\xB1" "a"));
    // Slots lie along the first row at x = (slot - 1) * 32. The +5 puts the click inside the cell,
    // so slot 3 is clicked at (69, 5).
    MainInventory().MouseUp(PointerButton::Left, 2 * 32 + 5, 5, true);  // slot 3
    ASSERT_EQ(MainInventory().SelectedItem(), 3);
    ASSERT_TRUE(Forms().Show(FormId::FrmCantidad, FormId::frmMain));
  }
  // Sets both move flags, as they stand while a drag is under way.
  static void Drag() { MainInventory().uMoveItem = MainInventory().sMoveItem = true; }
  static void Typed(const char* text) {
    // A non-empty text goes through ClampDropAmountText first, so each case sees the clamped text.
    // An empty text stays empty.
    AmountWindow().Text = *text ? ClampDropAmountText(text) : std::string();
  }
};

TEST_F(AmountWindowTest, TheTypedAmountButton) {
  struct Case {
    const char* what;
    const char* typed;
    bool dragged;
    int slot;
    Bytes sent;
    bool closes;
    const char* console;
  } cases[] = {
      {"an empty box closes without sending", "", false, 3, {}, true, ""},
      {"a text that is no number leaves the window", "5abc", false, 3, {}, false, ""},
      {"at the feet", "5", false, 3, Sent(ClientDrop{3, 5}), true, ""},
      {"more than held at the feet is the server's to refuse", "9", false, 3, Sent(ClientDrop{3, 9}), true, ""},
      {"on the tile under the pointer", "5", true, 3, Sent(ClientDropAt{kTileX, kTileY, 3, 5}), true, ""},
      {"more than held on the map", "8", true, 3, {}, true, "No tienes esa cantidad!"},
      {"beyond 16 bits drops the largest stack", "40000", false, 4, Sent(ClientDrop{4, 10000}), true, ""},
      {"beyond 16 bits on the map", "32768", true, 4, Sent(ClientDropAt{kTileX, kTileY, 4, 10000}), true, ""},
      {"gold at the feet", "250", false, 26, Sent(ClientDrop{26, 250}), true, ""},
  };
  // Each case reopens the window, clears the console, sets gold to 1000 and selects its slot. Slot
  // 26 stands for gold through SelectGold.
  for (const Case& c : cases) {
    Forms().Show(FormId::FrmCantidad, FormId::frmMain);
    MainConsole().Clear();
    Session().GoldCarried = 1000;
    if (c.slot == 26) MainInventory().SelectGold();
    else MainInventory().MouseUp(PointerButton::Left, (c.slot - 1) * 32 + 5, 5, true);
    if (c.dragged) Drag();
    Typed(c.typed);
    // Captured returns the bytes sent while the lambda runs, which are compared with the expected
    // message.
    EXPECT_EQ(Captured([] { AmountDropTyped(kMouseX, kMouseY); }), c.sent) << c.what;
    EXPECT_EQ(Forms().IsLoaded(FormId::FrmCantidad), !c.closes) << c.what;
    EXPECT_EQ(ConsoleText(), c.console) << c.what;
    // Whenever the window closes, the typed text must be cleared with it.
    if (c.closes) {
      EXPECT_EQ(AmountWindow().Text, "") << c.what;
    }
    // Only sMoveItem is reset between cases, so the next case starts without a pending drag.
    MainInventory().sMoveItem = false;
  }
}

// The amount sent is the held quantity. The cases cap it at 10000: the 40000 stack and 45000 gold
// both drop 10000, while 300 gold drops all of it.
TEST_F(AmountWindowTest, TheWholeStackButton) {
  struct Case {
    const char* what;
    int slot;  // 0: none selected
    int32_t gold;
    bool dragged;
    Bytes sent;
  } cases[] = {
      {"a stack at the feet", 3, 0, false, Sent(ClientDrop{3, 7})},
      {"a stack on the map", 3, 0, true, Sent(ClientDropAt{kTileX, kTileY, 3, 7})},
      {"a stack beyond 16 bits", 4, 0, false, Sent(ClientDrop{4, 10000})},
      {"45000 gold drops 10000", 26, 45000, false, Sent(ClientDrop{26, 10000})},
      {"small gold drops all", 26, 300, false, Sent(ClientDrop{26, 300})},
      {"nothing selected", 0, 0, false, {}},
  };
  for (const Case& c : cases) {
    Forms().Show(FormId::FrmCantidad, FormId::frmMain);
    Session().GoldCarried = c.gold;
    if (c.slot == 26) MainInventory().SelectGold();
    else if (c.slot == 0) MainInventory().DeselectItem();
    else MainInventory().MouseUp(PointerButton::Left, (c.slot - 1) * 32 + 5, 5, true);
    if (c.dragged) Drag();
    EXPECT_EQ(Captured([] { AmountDropAll(kMouseX, kMouseY); }), c.sent) << c.what;
    // The window stays loaded only when nothing is selected, which is also the only case that
    // sends nothing.
    EXPECT_EQ(Forms().IsLoaded(FormId::FrmCantidad), c.slot == 0) << c.what;
    MainInventory().sMoveItem = false;
  }
}

// This opens the window through the tile-drop path while a drag is set. The typed 2 goes to the
// tile under the pointer. Sending then ends the drag and unloads the window.
TEST_F(AmountWindowTest, AShiftDropIsModalAndItsDragEndsWithTheWindow) {
  Forms().Unload(FormId::FrmCantidad);
  Drag();
  ASSERT_TRUE(ShowAmountWindowForTileDrop());
  EXPECT_EQ(Forms().ActiveModal(), FormId::FrmCantidad);
  EXPECT_TRUE(MainInventory().sMoveItem) << "the typed amount still goes to the tile";
  Typed("2");
  EXPECT_EQ(Captured([] { AmountDropTyped(kMouseX, kMouseY); }), Sent(ClientDropAt{kTileX, kTileY, 3, 2}));
  EXPECT_FALSE(MainInventory().sMoveItem);
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCantidad));
}

// Unloading the window that SetUp opened the ordinary way keeps a drag flag that was already set.
TEST_F(AmountWindowTest, OtherOpeningsLeaveTheDragAlone) {
  Drag();
  Forms().Unload(FormId::FrmCantidad);
  EXPECT_TRUE(MainInventory().sMoveItem);
}

}  // namespace
}  // namespace kal::test
