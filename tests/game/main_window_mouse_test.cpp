// Clicks of the game window and the inventory grid, checked as the bytes they queue.
#include <gtest/gtest.h>

#include "core/action_timer.h"
#include "core/console.h"
#include "core/forms.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/views/event_windows.h"
#include "core/views/main_window_view.h"
#include "engine/map.h"
#include "net/queues.h"
#include "net/wire.h"
#include "protocol/messages/client_items.h"
#include "protocol/messages/client_movement.h"
#include "support/fake_clock.h"
#include "game/main_window_input.h"
#include "support/window_views.h"
#include "game/main_window_mouse.h"

namespace kal {
namespace {

using Bytes = std::vector<uint8_t>;

// Joins two byte vectors, so the bytes of several queued messages can be written as one expected
// sum.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Drains the whole outgoing queue and returns its bytes; SetUp calls it to throw away leftovers.
Bytes TakeQueued() {
  Bytes out;
  OutgoingQueue().ReadBlock(out, OutgoingQueue().Length());
  return out;
}

// Every test starts with default session, input, mouse, view, map and inventory. Finished
// inventory drags go to InventoryDragDone, the action timers are fresh, and a fake clock controls
// time.
class MainWindowMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TakeQueued();
    Session() = SessionState{};
    MainInput() = MainWindowInput{};
    MainMouse() = MainWindowMouse{};
    MainView() = MainWindowView{};
    MapTiles().Clear();
    MainInventory().Initialize(kInventorySlots, {});
    MainInventory().dragDone = InventoryDragDone;
    InitActionTimers(ActionTimers());
    test::AssumeEveryWindowHasAView();
  }
  test::FakeClock clock_;
};

// Only a free tile inside the map, while alive, on foot, not sailing, not trading and with a
// non-empty slot, queues ClientDropAt; (0, 101) and (-5, 300) fall outside the map. Every case
// ends the drag, whether or not anything dropped.
TEST_F(MainWindowMouseTest, DropOnATileAndItsRefusals) {
  const struct {
    const char* what;
    int x, y;
    std::function<void()> arrange;
    bool dropped;
  } cases[] = {
      {"free tile", 40, 40, [] {}, true},
      {"blocked tile", 40, 40, [] { MapTiles()(40, 40).IsBlocked = 1; }, false},
      {"outside the map", 0, 101, [] {}, false},
      {"far outside the map", -5, 300, [] {}, false},
      {"dead", 40, 40, [] { Session().UserDead = true; }, false},
      {"mounted", 40, 40, [] { Session().UserMounted = true; }, false},
      {"sailing", 40, 40, [] { Session().UserSailing = true; }, false},
      {"trading", 40, 40, [] { Session().Trading = true; }, false},
      {"empty slot", 40, 40, [] { Session().Inventory.SetItem(2, SlotItem{}); }, false},
  };
  for (const auto& c : cases) {
    // SetUp runs again so that one case's blocked tile or session flags do not leak into the next.
    SetUp();
    MainInventory().MouseUp(PointerButton::Left, 32, 0, true);  // slot 2
    MainInventory().sMoveItem = true;
    SlotItem held;
    held.ObjIndex = 5;
    held.Amount = 3;
    Session().Inventory.SetItem(2, held);
    c.arrange();
    DropItemAtTile(c.x, c.y, false);
    // Whether or not anything is dropped, the expected message is the same for every dropping
    // case: tile (40, 40), slot 2.
    const Bytes expected = c.dropped ? EncodeMessage(ClientDropAt{40, 40, 2, 1}) : Bytes{};
    EXPECT_EQ(TakeQueued(), expected) << c.what;
    EXPECT_FALSE(MainInventory().sMoveItem) << c.what;
  }
}

TEST_F(MainWindowMouseTest, InventoryReleasesAndDrags) {
  clsGrapchicalInventory& inv = MainInventory();
  // A right-button drag from slot 1 to slot 7 moves the item once; back on itself, nothing.
  inv.MouseDown(PointerButton::Right, 5, 5, true);
  // Cells are 32 pixels on a grid 5 slots wide: (5, 5) is column 0, row 0, which is slot 1, and
  // (40, 40) is column 1, row 1, which is 1 * 5 + 1 + 1 = 7.
  inv.MouseMove(true, 40, 40, true, Session().Inventory);
  EXPECT_TRUE(inv.uMoveItem);
  inv.MouseUp(PointerButton::Right, 40, 40, true);
  EXPECT_EQ(TakeQueued(), EncodeMessage(ClientMoveItem{1, 7}));
  EXPECT_EQ(inv.SelectedItem(), 7);
  // Pressing and releasing inside the same slot, 7, is not a move.
  inv.MouseDown(PointerButton::Right, 40, 40, true);
  inv.MouseUp(PointerButton::Right, 41, 41, true);
  EXPECT_EQ(TakeQueued(), Bytes{});
  // Beyond the last slot: no selection, no move.
  inv.MouseDown(PointerButton::Right, 5, 5, true);
  // A right release beyond the last slot keeps the selection at 7, while a left release there
  // clears it to 0.
  inv.MouseUp(PointerButton::Right, 5, 32 * 40, true);
  EXPECT_EQ(TakeQueued(), Bytes{});
  EXPECT_EQ(inv.SelectedItem(), 7);
  inv.MouseUp(PointerButton::Left, 5, 32 * 40, true);
  EXPECT_EQ(inv.SelectedItem(), 0);
}

// The tooltip names the item under the pointer: (40, 5) is slot 2. Empty slot 1 and the area
// beyond the grid give an empty tip.
TEST_F(MainWindowMouseTest, TheToolTipNamesTheItemTheInventoryShows) {
  SlotItem potion;
  potion.ObjIndex = 1;
  potion.Amount = 5;
  potion.Name = "Poci\xC3\xB3n roja";
  Session().Inventory.SetItem(2, potion);
  const struct {
    int x, y;
    const char* tip;
  } cases[] = {{40, 5, "Poci\xC3\xB3n roja"}, {5, 5, ""}, {5, 32 * 40, ""}};
  for (const auto& c : cases) {
    MainInventory().MouseMove(false, c.x, c.y, true, Session().Inventory);
    EXPECT_EQ(MainInventory().ToolTip(), c.tip) << c.x << "," << c.y;
  }
}

TEST_F(MainWindowMouseTest, InventoryScrollingAndGold) {
  clsGrapchicalInventory& inv = MainInventory();
  // 160 / 32 = 5 columns and 128 / 32 = 4 visible rows; 30 slots make 6 rows, so scrolling down
  // stops at an offset of 6 - 4 = 2.
  inv.Initialize(30, {160, 128, 32, 32});  // 5 columns, 4 rows visible of 6
  EXPECT_FALSE(inv.CanScroll(false));
  inv.ScrollInventory(true);
  inv.ScrollInventory(true);
  inv.ScrollInventory(true);
  EXPECT_EQ(inv.RowOffset(), 2);
  // At row offset 2 the top-left cell shows slot 2 * 5 + 1 = 11.
  EXPECT_EQ(inv.SlotAt(0, 0), 11);
  SlotItem item;
  item.Amount = 9;
  inv.SetItem(31, item);
  // Slot 31 lies beyond the 30 slots, so setting it is ignored and its amount reads 0.
  EXPECT_EQ(inv.Amount(31, 0), 0);
  inv.SelectGold();
  // With gold selected, Amount returns the gold figure it is given rather than a slot's amount.
  EXPECT_EQ(inv.Amount(inv.SelectedItem(), 12345), 12345);
  // Amounts are grouped in thousands with commas, and zero gives an empty string.
  EXPECT_EQ(FormatAmount(1234567), "1,234,567");
  EXPECT_EQ(FormatAmount(999), "999");
  EXPECT_EQ(FormatAmount(0), "");
}

// The gold label always selects entry 26. The amount window opens only when gold is carried and no
// trade is under way.
TEST_F(MainWindowMouseTest, GoldLabelSelectsGoldAndAsksTheAmountWhenThereIsGold) {
  const struct {
    int32_t gold;
    bool trading;
    bool amountWindow;
  } cases[] = {{500, false, true}, {0, false, false}, {500, true, false}};
  for (const auto& c : cases) {
    Forms().UnloadAll();
    Session().GoldCarried = c.gold;
    Session().Trading = c.trading;
    MainInventory().MouseUp(PointerButton::Left, 5, 5, true);  // slot 1
    DropGoldClicked();
    EXPECT_EQ(MainInventory().SelectedItem(), 26) << c.gold << c.trading;
    EXPECT_EQ(Forms().IsVisible(FormId::FrmCantidad), c.amountWindow) << c.gold << c.trading;
  }
  Forms().UnloadAll();
}

TEST_F(MainWindowMouseTest, UseAndEquipWaitWhileTradingOrExchanging) {
  const struct {
    const char* what;
    bool trading, exchanging, sent;
  } cases[] = {{"free", false, false, true}, {"trading", true, false, false}, {"exchanging", false, true, false}};
  for (const auto& c : cases) {
    Session().Trading = c.trading;
    EventWindows().Canje.ExchangeOpen = c.exchanging;
    MainInventory().MouseUp(PointerButton::Left, 32, 0, true);  // slot 2
    // The clock moves 5000 ms on every case, so the interval timers are not what stops use and
    // equip.
    clock_.Advance(5000);
    UseSelectedItem(0);
    EquipSelectedItem();
    const Bytes expected = c.sent ? EncodeMessage(ClientUseItem{2, 0, 0, 0}) + EncodeMessage(ClientEquipItem{2}) : Bytes{};
    EXPECT_EQ(TakeQueued(), expected) << c.what;
  }
  EventWindows().Canje.ExchangeOpen = false;
}

TEST_F(MainWindowMouseTest, SpellListButtons) {
  MainView().SpellList = {"Dardo", "Curar", "(Vacio)"};
  Session().UserCombatMode = true;
  MainMouse().SpellsFaceShown = true;
  // With nothing selected, casting and asking for information queue nothing.
  CastSelectedSpell();  // nothing selected
  SpellInformation();
  MainMouse().SelectedSpell = 0;
  MoveSelectedSpell(true);  // the first cannot go up
  EXPECT_EQ(TakeQueued(), Bytes{});
  // Moving the first spell down queues the reorder, swaps it in the view's list and keeps it
  // selected at its new index, 1.
  MoveSelectedSpell(false);
  EXPECT_EQ(TakeQueued(), EncodeMessage(ClientSpellReorder{false, 1}));
  EXPECT_EQ(MainView().SpellList[1], "Dardo");
  EXPECT_EQ(MainMouse().SelectedSpell, 1);
  MainMouse().SelectedSpell = 2;
  // Casting the "(Vacio)" entry queues nothing.
  CastSelectedSpell();  // "(Vacio)"
  MoveSelectedSpell(false);  // the last cannot go down
  EXPECT_EQ(TakeQueued(), Bytes{});
}

TEST_F(MainWindowMouseTest, RightClickCancelsAnArmedTargetFirst) {
  // A right press while an action is armed only cancels it.
  Session().PendingAction = 1;
  MapMouseDown(MouseButton::Right, false, 100, 100);
  MapClick();
  EXPECT_EQ(Session().PendingAction, 0);
  EXPECT_EQ(TakeQueued(), Bytes{});  // profile clicks off; the teleport goes to staff only
  MapMouseDown(MouseButton::Left, true, 100, 100);
  MapClick();
  EXPECT_EQ(TakeQueued(), Bytes{}) << "Shift at the press";
}

// Green is 7 times the value, so 18 gives 126 and 36 gives 252; from 37 (7 * 37 = 259) it is held
// at 255. For strength, red is 255 minus that green (129 and 3), which gives pure green from 37;
// for agility, red stays at 255, which gives yellow.
TEST_F(MainWindowMouseTest, LabelColoursAndExperience) {
  const struct {
    int value;
    uint32_t strength, agility;
  } cases[] = {{0, RGB(255, 0, 0), RGB(255, 0, 0)},
               {18, RGB(129, 126, 0), RGB(255, 126, 0)},
               {36, RGB(3, 252, 0), RGB(255, 252, 0)},
               {37, RGB(0, 255, 0), RGB(255, 255, 0)},
               {255, RGB(0, 255, 0), RGB(255, 255, 0)}};
  for (const auto& c : cases) {
    EXPECT_EQ(StrengthLabelColor(c.value), c.strength) << c.value;
    EXPECT_EQ(AgilityLabelColor(c.value), c.agility) << c.value;
  }
  // A zero divisor gives "0". Up to two decimals are kept, as 1 / 3 shows with "33.33", and a
  // whole result such as 150 / 300 shows none.
  EXPECT_EQ(ExperiencePercent(50, 0), "0");
  EXPECT_EQ(ExperiencePercent(1, 3), "33.33");
  EXPECT_EQ(ExperiencePercent(150, 300), "50");
}

}  // namespace
}  // namespace kal

namespace kal {
namespace {

// The amount window's three ways in: the drop key on a stack and the gold label show it
// over the game window; a Shift drop on a tile shows it modally and keeps the drag for it.
TEST_F(MainWindowMouseTest, TheLevelLabelShowsThePercentageAsTheServerWroteIt) {
  // The percent text is shown exactly as it was stored, brackets and comma included; otherwise the
  // label reads "Nivel" and the level.
  MainView().Level = "12";
  for (const char* percent : {"(50%)", "0%", "(99,99%)"}) {
    MainView().ExpPercent = percent;
    EXPECT_EQ(LevelLabelText(MainView(), true), percent);
    EXPECT_EQ(LevelLabelText(MainView(), false), "Nivel 12");
  }
}

// Each way of opening the amount window is checked: it opens owned by the game window and queues
// nothing. Only the Shift drop on a tile opens it modally and keeps the drag.
TEST_F(MainWindowMouseTest, TheAmountWindowOpensWithItsPathsModality) {
  SlotItem stack;
  stack.ObjIndex = 5;
  stack.Amount = 4;
  const struct {
    const char* what;
    std::function<void()> open;
    bool modal;
    bool dragKept;
  } cases[] = {
      {"drop key on a stack", [] { DropSelectedItem(); }, false, false},
      {"gold label", [] { DropGoldClicked(); }, false, false},
      {"Shift drop on a tile", [] { DropItemAtTile(40, 40, true); }, true, true},
  };
  for (const auto& c : cases) {
    SetUp();
    Forms().UnloadAll();
    Session().GoldCarried = 300;
    Session().Inventory.SetItem(2, stack);
    // The drag flag is cleared before the slot click and set afterwards, so every case begins with
    // slot 2 selected and a drag under way.
    MainInventory().sMoveItem = false;
    MainInventory().MouseUp(PointerButton::Left, 32, 0, true);  // slot 2
    MainInventory().sMoveItem = true;
    c.open();
    ASSERT_TRUE(Forms().IsVisible(FormId::FrmCantidad)) << c.what;
    EXPECT_EQ(Forms().Get(FormId::FrmCantidad).modal, c.modal) << c.what;
    EXPECT_EQ(Forms().Get(FormId::FrmCantidad).owner, FormId::frmMain) << c.what;
    EXPECT_EQ(TakeQueued(), Bytes{}) << c.what;
    if (c.dragKept) {
      EXPECT_TRUE(MainInventory().sMoveItem) << c.what << ": the typed amount goes to that tile";
    }
  }
  // Already up: a further Shift drop neither opens it again nor drops, and ends the drag.
  DropItemAtTile(41, 41, true);
  // While the window is up, a further Shift drop queues nothing and ends the drag.
  EXPECT_EQ(TakeQueued(), Bytes{});
  EXPECT_FALSE(MainInventory().sMoveItem);
  Forms().UnloadAll();
}

}  // namespace
}  // namespace kal
