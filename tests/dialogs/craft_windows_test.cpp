// frmHerrero, frmCarp, frmEntrenador: one order for a valid selected line, then the
// window closes; the work macro keeps the order to repeat it.
#include "core/views/misc_views.h"
#include "core/views/social_windows.h"
#include "dialogs/dialogs_fixture.h"
#include "engine/tile_engine.h"
#include "protocol/messages/client_trade.h"
#include "net/wire.h"

namespace kal::test {
namespace {

class CraftWindowsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The macro flag lives in the shared engine, not in the fixture. TheCarpenterAndTheWorkMacro
    // turns it on, so both SetUp and TearDown switch it off.
    Engine().WorkMacroRunning = false;
    CraftingView& lists = CraftingWindows();
    lists.SmithWeapons = {"Daga (1,0,0)", "Espada (5,0,0)"};
    lists.SmithArmours = {"Casco (3,0,0)"};
    lists.CarpenterItems = {"Arco (4)", "Flecha (1)"};
    // Only these slots get an index. The one-armour and two-carpenter lists have no slot beyond
    // their last line, which the "past the list" and no-index cases rely on.
    Session().SmithWeaponIndexes[1] = 15;
    Session().SmithWeaponIndexes[2] = 16;
    Session().SmithArmorIndexes[1] = 40;
    Session().CarpenterIndexes[1] = 60;
    Session().CarpenterIndexes[2] = 61;
  }
  void TearDown() override {
    Engine().WorkMacroRunning = false;
    DialogsTest::TearDown();
  }
};

TEST_F(CraftWindowsTest, TheSmithOrdersTheSelectedLineOfTheVisibleList) {
  struct Case {
    const char* what;
    bool weapons;
    int weapon, armour;
    // An empty value means no message went out, and the window must then still be loaded.
    Bytes sent;
  } cases[] = {
      {"second weapon", true, 1, -1, EncodeMessage(ClientSmithCraft{16})},
      {"first armour", false, 1, 0, EncodeMessage(ClientSmithCraft{40})},
      {"no line selected sends nothing", true, -1, 0, {}},
      {"a line past the list sends nothing", false, 0, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shown again on each pass, because a case that sends an order unloads the window.
    ASSERT_TRUE(Forms().Show(FormId::frmHerrero, FormId::frmMain));
    // The aggregate order is the visible-list switch, then the weapon line, then the armour line.
    SmithWindow() = {c.weapons, c.weapon, c.armour};
    EXPECT_EQ(Captured(SmithCraftClicked), c.sent);
    EXPECT_EQ(Forms().IsLoaded(FormId::frmHerrero), c.sent.empty());
  }
}

TEST_F(CraftWindowsTest, TheCarpenterAndTheWorkMacro) {
  ASSERT_TRUE(Forms().Show(FormId::frmCarp, FormId::frmMain));
  CarpenterWindow().Selected = 0;
  // Seeded with 7 so the test can tell whether the click overwrote it.
  Session().LastCraftedObject = 7;
  EXPECT_EQ(Captured(CarpenterCraftClicked), EncodeMessage(ClientCarpenterCraft{60}));
  EXPECT_EQ(Session().LastCraftedObject, 7);  // the macro is off: nothing kept
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmCarp));

  Engine().WorkMacroRunning = true;
  ASSERT_TRUE(Forms().Show(FormId::frmCarp, FormId::frmMain));
  CarpenterWindow().Selected = 1;
  EXPECT_EQ(Captured(CarpenterCraftClicked), EncodeMessage(ClientCarpenterCraft{61}));
  EXPECT_EQ(Session().LastCraftedObject, 61);
}

TEST_F(CraftWindowsTest, AListLineWithoutAnIndexSendsNothing) {
  // A third line with no CarpenterIndexes[3] set in SetUp, so its slot still holds what
  // ResetSessionState left.
  CraftingWindows().CarpenterItems.push_back("Sin indice");
  ASSERT_TRUE(Forms().Show(FormId::frmCarp, FormId::frmMain));
  CarpenterWindow().Selected = 2;
  EXPECT_EQ(Captured(CarpenterCraftClicked), Bytes{});
}

TEST_F(CraftWindowsTest, TheTrainerSendsTheCreatureCountedFromOne) {
  struct Case {
    const char* what;
    size_t creatures;
    int selected;
    Bytes sent;
  } cases[] = {
      {"the third creature sends 3", 4, 2, EncodeMessage(ClientTrainerPick{3})},
      {"nothing selected", 4, -1, {}},
      {"the last line of a byte", 300, 254, EncodeMessage(ClientTrainerPick{255})},
      {"a line past 255 sends nothing", 300, 255, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Forms().Show(FormId::frmEntrenador, FormId::frmMain));
    // The lines are filled after Show, so the click reads this case's count.
    SocialWindows().Entrenador.lstCriaturas.assign(c.creatures, "Lobo");
    TrainerWindow().Selected = c.selected;
    EXPECT_EQ(Captured(TrainerPickClicked), c.sent);
    EXPECT_EQ(Forms().IsLoaded(FormId::frmEntrenador), c.sent.empty());
    // Unloaded because a case that sends nothing leaves the window loaded for the next Show.
    Forms().UnloadAll();
  }
}

}  // namespace
}  // namespace kal::test
