/*
 * Sends player-state messages (health, mana and stamina bars, experience, stats, inventory, bank
 * and merchant slots, spells, skills, trades, crafting lists, target requests and statistics
 * replies) and checks the session and the views they update. The PlayerState fixture writes and
 * loads three object names, so inventory, bank, merchant and trade slots can show names for
 * objects 1 to 3. Item builds a long-form inventory slot with a fixed amount, graphic and value.
 * Several tests join valid and invalid messages into one read, so each message must be consumed at
 * its exact length whether it succeeds or fails.
 */
#include "handler_fixture.h"
#include "core/game_tables_files.h"
#include "core/views/event_windows.h"
#include "net/messages/server_player.h"
#include "net/messages/server_rest_events.h"
#include "protocol/statistics_request.h"

namespace kal::test {
namespace {

class PlayerState : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // A 16-bit count of 3, then the names of objects 1 to 3 in order.
    std::string objects = {3, 0};
    PutText(objects, "Espada");
    PutText(objects, "Armadura");
    PutText(objects, "Manzana");
    WriteFile("INIT/Obj.dat", objects);
    ASSERT_TRUE(LoadObjectNames());
  }
  static MsgInventorySlotSet Item(uint8_t slot, int16_t obj, bool equipped, uint8_t type,
                                  int16_t maxHit, int16_t maxDef) {
    MsgInventorySlotSet m;
    m.Slot = slot;
    m.ObjIndex = obj;
    m.Amount = 1;
    m.Equipped = equipped;
    m.GrhIndex = 100;
    m.ObjType = type;
    m.MaxHit = maxHit;
    m.MaxDef = maxDef;
    m.Value = 2.5f;
    return m;
  }
};

TEST_F(PlayerState, HealthBarAndTheDeadRule) {
  MainView().SpellMacroOn = true;
  Engine().WorkMacroRunning = true;
  Session().HealthMax = 200;
  // The bar is hp times 97 over the maximum, with halves rounding to the even neighbour and a
  // floor of 7: 100 of 200 gives 48.5, which becomes 48, and 400 gives 194 with no cap. Only
  // exactly 0 counts as dead; -50 does not.
  struct Case { int16_t hp; int bar; bool dead; } cases[] = {
      {100, 48, false}, {0, 7, true}, {1, 7, false}, {-50, 7, false}, {400, 194, false}};
  for (const Case& c : cases) {
    Send(MsgSetHealth{c.hp});
    EXPECT_EQ(MainView().HealthBar, c.bar) << c.hp;
    EXPECT_EQ(Session().UserDead, c.dead) << c.hp;
  }
  // Both macros stopped by the first death, and only once.
  EXPECT_FALSE(MainView().SpellMacroOn);
  EXPECT_FALSE(Engine().WorkMacroRunning);
  // Only one stop line is printed, although the bar reached 0 and a negative value afterwards.
  EXPECT_EQ(MainConsole().Text(), "Dejas de trabajar");
  EXPECT_EQ(MainView().Health, "400/200");
}

TEST_F(PlayerState, BarsWithAMaximumOfZeroShowTheirMinimum) {
  // All maxima are zero after the reset, so each bar shows its floor of 7 whatever its value.
  Feed(Join({Encode(MsgSetMana{0}), Encode(MsgSetStamina{5}), Encode(MsgSetHealth{3})}));
  EXPECT_EQ(MainView().ManaBar, 7);
  EXPECT_EQ(MainView().StaminaBar, 7);
  EXPECT_EQ(MainView().HealthBar, 7);
  Session().StaminaMax = 40;
  Send(MsgSetStamina{10});
  // 10 × 97 / 40 = 24.25.
  EXPECT_EQ(MainView().StaminaBar, 24);  // 24.25
  EXPECT_EQ(MainView().Stamina, "10/40");
}

TEST_F(PlayerState, ExperiencePercentages) {
  Session().ExpToNextLevel = 10000;
  struct Case { int32_t exp; const char* text; } cases[] = {
      {1234, "(12.34%)"}, {5000, "(50%)"}, {1250, "(12.5%)"}, {0, "(0%)"}, {1, "(0.01%)"}};
  for (const Case& c : cases) {
    Send(MsgUpdateExp{c.exp});
    EXPECT_EQ(MainView().ExpPercent, c.text);
  }
  // Values whose product overflows 32 bits.
  Session().ExpToNextLevel = 2000000000;
  Send(MsgUpdateExp{1000000000});
  EXPECT_EQ(MainView().ExpPercent, "(50%)");
  Session().ExpToNextLevel = 0;
  Send(MsgUpdateExp{5});
  // With no next level the text is "0%", without parentheses.
  EXPECT_EQ(MainView().ExpPercent, "0%");
}

TEST_F(PlayerState, UpdateUserStatsStoresAndShowsEverything) {
  // Maximum health 300 and current 150; mana 0 of 0; gold 99999; level 1; 1234 of 10000
  // experience, shown here as a whole "12%".
  MsgUpdateUserStats m{300, 150, 0, 0, 100, 50, 99999, 1, 10000, 1234, 1, true, 0};
  Send(m);
  const SessionState& s = Session();
  EXPECT_EQ(s.HealthNow, 150);
  EXPECT_EQ(s.GoldCarried, 99999);
  EXPECT_TRUE(s.UserCombatMode);
  EXPECT_EQ(s.UserInvisible, 1);
  EXPECT_EQ(MainView().ExpPercent, "12%");
  EXPECT_EQ(MainView().Level, "1");
  EXPECT_EQ(MainView().HealthBar, 48);  // 48.5 to the even neighbour
  EXPECT_EQ(MainView().ManaBar, 7);
  // The gold colour is red at 99999, yellow at 100000 and red again at 5000000.
  EXPECT_EQ(MainView().GoldColor, RGB(255, 0, 0));
  m.GoldCarried = 100000;
  m.HealthNow = 0;
  Send(m);
  EXPECT_EQ(MainView().GoldColor, RGB(255, 255, 0));
  EXPECT_EQ(MainView().HealthBar, 0);  // unclamped here
  EXPECT_TRUE(Session().UserDead);
  Send(MsgSetGold{5000000});
  EXPECT_EQ(MainView().Gold, "5000000");
  EXPECT_EQ(MainView().GoldColor, RGB(255, 0, 0));
}

TEST_F(PlayerState, InventoryShortAndLongFormsInOneRead) {
  MsgInventorySlotSet empty;
  empty.Slot = 2;
  empty.Amount = 9;
  const Bytes shortForm = Encode(empty);
  // An empty slot (object 0) encodes in the short form of 7 bytes, while a filled slot takes 22.
  // The dispatcher must pick the length from the contents when both forms share one read.
  EXPECT_EQ(shortForm.size(), 7u);
  const Bytes longForm = Encode(Item(1, 1, true, 2, 25, 0));
  EXPECT_EQ(longForm.size(), 22u);
  Feed(Join({longForm, shortForm, Encode(Item(4, 2, true, 3, 0, 30))}));
  const InventoryGrid& inv = Session().Inventory;
  EXPECT_EQ(inv.Item(1).Name, "Espada");
  EXPECT_EQ(inv.Item(1).Value, 2.5f);
  EXPECT_EQ(inv.Item(2).Amount, 9);
  EXPECT_EQ(inv.Item(2).Name, "");
  EXPECT_EQ(inv.Item(4).Name, "Armadura");
  // An equipped type-2 object shows its MaxHit as the weapon value, and an equipped type-3 object
  // shows its MaxDef as the armour value.
  EXPECT_EQ(MainView().Weapon, "25");
  EXPECT_EQ(MainView().Armour, "30");
  EXPECT_EQ(Session().EquippedWeaponSlot, 1);
  // Unequipping the weapon resets its label and its slot, and leaves the armour as it was.
  Send(Item(1, 1, false, 2, 25, 0));
  EXPECT_EQ(MainView().Weapon, "N/A");
  EXPECT_EQ(Session().EquippedWeaponSlot, 0);
  EXPECT_EQ(MainView().Armour, "30");
}

TEST_F(PlayerState, SlotsOutOfRangeFailOnlyTheirMessage) {
  MsgBankSlotSet bank{};
  bank.Slot = 41;
  MsgMerchantSlotSet merchant{};
  merchant.Slot = 0;
  // Inventory slots 31 and 0, spell slot 36, bank slot 41 and merchant slot 0 all fail. Inventory
  // slot 30, after them, still gets object 3.
  Feed(Join({Encode(Item(31, 3, false, 0, 0, 0)), Encode(Item(0, 3, false, 0, 0, 0)),
             Encode(MsgSpellSlotSet{36, 1, "x"}), Encode(bank), Encode(merchant),
             Encode(Item(30, 3, false, 0, 0, 0))}));
  EXPECT_EQ(Session().Inventory.Item(30).Name, "Manzana");
  // The queue is empty, so each failing message was read in full before it failed.
  EXPECT_EQ(IncomingQueue().Length(), 0);
}

TEST_F(PlayerState, SpellListAppendsOrReplaces) {
  Feed(Join({Encode(MsgSpellSlotSet{1, 10, "Dardo"}), Encode(MsgSpellSlotSet{2, 11, "Curar"}),
             Encode(MsgSpellSlotSet{3, 12, "Tormenta"}), Encode(MsgSpellSlotSet{5, 14, "Remover"}),
             Encode(MsgSpellSlotSet{2, 15, "Misil"})}));
  // Slot 5 arrives after slot 3 and is appended without a gap, while slot 2 replaces "Curar" in
  // place.
  EXPECT_EQ(MainView().SpellList,
            (std::vector<std::string>{"Dardo", "Misil", "Tormenta", "Remover"}));
  EXPECT_EQ(Session().CharSpells[5], 14);
}

TEST_F(PlayerState, SkillPointsAndAttributes) {
  Feed(Join({Encode(MsgSkillPointsGranted{3}), Encode(MsgSkillPointsGranted{3})}));
  EXPECT_EQ(Session().UnassignedSkillPoints, 6);
  // A grant of -1 leaves 0 unassigned points, and the skill star stays lit.
  Send(MsgSkillPointsGranted{-1});
  EXPECT_EQ(Session().UnassignedSkillPoints, 0);
  EXPECT_TRUE(MainView().SkillStarLit);
  Send(MsgRolledAttributes{{18, 17, 16, 15, 14}});
  // The attribute labels are indexed from 1, so the fifth rolled value, 14, lands in index 5.
  EXPECT_EQ(CharacterCreationWindow().Attributes[5], "14");
  EXPECT_EQ(Session().CharAttributes[1], 18);
  Send(MsgStrengthAndAgility{40, 10});
  // Strength 40 is shown in green and agility 10 in orange-red.
  EXPECT_EQ(MainView().StrengthColor, RGB(0, 255, 0));
  EXPECT_EQ(MainView().AgilityColor, RGB(255, 70, 0));
}

TEST_F(PlayerState, KillCountsNameTheClass) {
  // The fifth value, 250, gives no class name; the sixth is stored as it came.
  Send(MsgKillCounts{1, 2, 3, 4, 250, 6});
  EXPECT_EQ(Session().KillCounts.ClassName, "");
  EXPECT_EQ(Session().KillCounts.Sixth, 6);
}

TEST_F(PlayerState, PlayerTradeOfferSlotsAndGold) {
  Session().GoldCarried = 700;
  Send(MsgPlayerTradeOpen{"Juan"});
  EXPECT_TRUE(Session().Trading);
  EXPECT_EQ(PlayerTradeWindow().OwnGold.Item(1).Amount, 700);
  EXPECT_EQ(PlayerTradeWindow().OwnGold.Item(1).Name, "Oro");
  // Slot 21 carries the other player's gold offer. Slot 22 is out of range, so it changes nothing
  // and adds no console line.
  MsgPlayerTradeSlot gold{21, 12, 300, 511, 0, 0, 0, 0, 0, 0};
  MsgPlayerTradeSlot sword{3, 1, 1, 100, 2, 10, 5, 0, 0, 40};
  MsgPlayerTradeSlot bad{22, 1, 1, 100, 2, 10, 5, 0, 0, 40};
  Feed(Join({Encode(gold), Encode(sword), Encode(bad)}));
  EXPECT_EQ(PlayerTradeWindow().OtherGoldOffer.Item(1).Amount, 300);
  EXPECT_EQ(PlayerTradeWindow().OtherOffer.Item(3).Name, "Espada");
  // Two console lines, one for the gold slot and one for the sword slot.
  EXPECT_EQ(PlayerTradeWindow().CommerceConsole.Text(),
            "Juan ha modificado su oferta.\r\nJuan ha modificado su oferta.");
  Send(MsgPlayerTradeClose{});
  EXPECT_FALSE(Session().Trading);
  EXPECT_FALSE(PlayerTradeWindow().OwnOffer.initialised);
}

TEST_F(PlayerState, RefusedOfferReturnsToTheUserSide) {
  SlotItem apples;
  apples.ObjIndex = 3;
  apples.Amount = 10;
  Session().Inventory.SetItem(2, apples);
  Send(MsgPlayerTradeOpen{"Juan"});
  PlayerTradeView& w = PlayerTradeWindow();
  w.User.slots[2].Amount = 4;  // six offered
  SlotItem offered = apples;
  offered.Amount = 6;
  w.OwnOffer.SetItem(1, offered);
  w.ConfirmEnabled = true;
  // The refused offer slot goes back to the user's grid (4 + 6 = 10), the slot is emptied and
  // confirmation is disabled.
  Send(MsgOfferItemRefused{1});
  EXPECT_EQ(w.User.Item(2).Amount, 10);
  EXPECT_EQ(w.OwnOffer.Item(1).ObjIndex, 0);
  EXPECT_FALSE(w.ConfirmEnabled);
  EXPECT_EQ(w.CommerceConsole.Text(), "¡No puedes comerciar ese objeto!");
  EXPECT_EQ(w.CommerceConsole.Runs().back().color, RGB(65, 190, 156));
}

// A window the client cannot draw yet must not leave the player trading with nothing on
// screen to end it.
TEST_F(PlayerState, OpeningsOfWindowsWithoutAViewBlockNothing) {
  // An empty registry has no view for any window, so each opening below must undo its trade flag.
  Forms() = FormRegistry{};  // no views at all
  Send(MsgMerchantOpen{});
  EXPECT_FALSE(Session().Trading);
  Send(MsgBankOpen{50});
  EXPECT_FALSE(Session().Trading);
  Send(MsgPlayerTradeOpen{"Juan"});
  EXPECT_FALSE(Session().Trading);
  Send(MsgExchangeWindowOpen{});
  EXPECT_FALSE(EventWindows().Canje.ExchangeOpen);
  EXPECT_TRUE(Forms().LoadedForms().empty());
  EXPECT_FALSE(Forms().ActiveModal().has_value());
}

TEST_F(PlayerState, BankAndMerchantWindows) {
  MsgBankSlotSet bank{};
  bank.Slot = 40;
  bank.ObjIndex = 2;
  bank.Amount = 3;
  // A bank slot sent before the window opens is kept and shown once the window opens. Slot 40 is
  // within range.
  Send(bank);
  Send(MsgBankOpen{1234});
  EXPECT_EQ(BankWindow().Bank.Item(40).Name, "Armadura");
  EXPECT_EQ(BankWindow().UserGold, "1234");
  EXPECT_TRUE(Forms().IsVisible(FormId::frmBancoObj));
  bank.Amount = 1;
  Send(bank);
  EXPECT_EQ(BankWindow().Bank.Item(40).Amount, 1);
  Send(MsgBankClose{});
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmBancoObj));

  MsgMerchantSlotSet sold{};
  sold.Slot = 30;
  sold.ObjIndex = 3;
  sold.Amount = 20;
  sold.FirstFlag = 1;
  Send(sold);
  Send(MsgMerchantOpen{});
  EXPECT_EQ(MerchantWindow().Npc.Item(30).Amount, 20);
  // The merchant grid has 50 slots, whatever the number of slots that were sent.
  EXPECT_EQ(MerchantWindow().Npc.SlotCount(), 50);
  sold.ObjIndex = 0;
  // Object 0 empties the merchant slot's amount in the session.
  Send(sold);
  EXPECT_EQ(Session().MerchantItems[30].Amount, 0);
  Send(MsgMerchantClose{});
  EXPECT_FALSE(Session().Trading);
}

TEST_F(PlayerState, CraftingListsAndTheirLimit) {
  MsgSmithWeaponList list;
  list.Count = 2;
  list.Entries = {{"Daga", 1, 2, 3, 40}, {"Hacha", 4, 5, 6, 41}};
  MsgCarpenterItemList carpenter;
  carpenter.Count = 1;
  carpenter.Entries = {{"Arco", 7, 0, 0, 50}};
  Feed(Join({Encode(list), Encode(carpenter)}));
  // Smith entries are shown with their three numbers in parentheses, carpenter entries with one.
  EXPECT_EQ(CraftingWindows().SmithWeapons,
            (std::vector<std::string>{"Daga (1,2,3)", "Hacha (4,5,6)"}));
  EXPECT_EQ(Session().SmithWeaponIndexes[2], 41);
  // Indexes are kept from 1, and the slot after the last entry stays 0.
  EXPECT_EQ(Session().SmithWeaponIndexes[3], 0);
  EXPECT_EQ(CraftingWindows().CarpenterItems, (std::vector<std::string>{"Arco (7)"}));
}

// A list longer than the window's is read to its end: the entries beyond the limit are
// dropped and the message after it is handled as itself.
TEST_F(PlayerState, CraftingListsOverTheLimitAreReadWholeAndCut) {
  MsgSmithWeaponList weapons;
  // Counts past the limit must still be read to their last entry, so the message after each list
  // is read from the right place.
  weapons.Count = kMaxCraftEntries + 20;
  MsgSmithArmourList armours;
  armours.Count = kMaxCraftEntries + 1;
  MsgCarpenterItemList carpenter;
  carpenter.Count = 300;
  for (int16_t i = 1; i <= 300; ++i) {
    const CraftEntry entry{"Objeto" + std::to_string(i), i, 0, 0, i};
    if (i <= weapons.Count) weapons.Entries.push_back(entry);
    if (i <= armours.Count) armours.Entries.push_back(entry);
    carpenter.Entries.push_back(entry);
  }
  Feed(Join({Encode(weapons), Encode(MsgSetGold{5}), Encode(armours), Encode(carpenter),
             Encode(MsgSetGold{7})}));
  for (const std::vector<std::string>* list :
       {&CraftingWindows().SmithWeapons, &CraftingWindows().SmithArmours, &CraftingWindows().CarpenterItems}) {
    ASSERT_EQ(list->size(), static_cast<size_t>(kMaxCraftEntries));
    // With the limit the test asserts, the kept entries end at entry 100.
    EXPECT_EQ(list->back(), list == &CraftingWindows().CarpenterItems ? "Objeto100 (100)" : "Objeto100 (100,0,0)");
  }
  EXPECT_EQ(Session().SmithWeaponIndexes[kMaxCraftEntries], kMaxCraftEntries);
  // Both gold messages after the long lists were handled, and the later one, 7, is what remains.
  EXPECT_EQ(Session().GoldCarried, 7);
  EXPECT_EQ(IncomingQueue().Length(), 0);
  EXPECT_EQ(Log(), "");
}

TEST_F(PlayerState, ACraftingListWithANegativeCountCannotBeReadWhole) {
  int ended = 0;
  SetStreamLostAction([&] { ++ended; });
  // The count bytes 0xFF 0xFF read as a negative 16-bit count, so the list cannot be sized. The
  // stream-lost action runs once, and the gold message in the same bytes is never reached.
  Feed({MsgSmithArmourList::kId, 0xFF, 0xFF, MsgSetGold::kId, 5, 0, 0, 0});
  SetStreamLostAction(nullptr);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Session().GoldCarried, 0) << "nothing is read from inside the message";
  // The log names the packet that broke the stream.
  EXPECT_NE(Log().find("en paquete 63"), std::string::npos) << Log();
}

TEST_F(PlayerState, TargetRequestsAndWorkStop) {
  // Request 9 sets the pending action, the crosshair pointer and a grey prompt.
  Send(MsgSkillTargetRequest{9});
  EXPECT_EQ(Session().PendingAction, 9);
  EXPECT_TRUE(MainView().CrosshairPointer);
  EXPECT_EQ(LastRun().text, "Haz click sobre el árbol...");
  EXPECT_EQ(LastRun().color, RGB(100, 100, 120));
  // A second request while one is pending adds no new prompt.
  Send(MsgSkillTargetRequest{3});
  EXPECT_EQ(MainConsole().Text(), "Haz click sobre el árbol...");
  Engine().WorkMacroRunning = true;
  Send(MsgWorkStop{});
  const std::vector<ConsoleRun>& runs = MainConsole().Runs();
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs[runs.size() - 2].text, "\r\n¡Has terminado de trabajar!");
  EXPECT_EQ(runs[runs.size() - 2].color, RGB(65, 190, 156));
  // Work stop prints its own line and then the macro's stop line, and it clears the pending action
  // and the crosshair.
  EXPECT_EQ(LastRun().text, "\r\nDejas de trabajar");  // the macro stopped
  EXPECT_FALSE(Engine().WorkMacroRunning);
  EXPECT_EQ(Session().PendingAction, 0);
  EXPECT_FALSE(MainView().CrosshairPointer);
}

// The sheet's replies move its opening on: the skills first, then all three together.
TEST_F(PlayerState, TheSheetsRepliesCompleteTheStatisticsRequest) {
  std::string steps;
  // The first callback runs when the skills reply arrives; the second runs when all three replies
  // have arrived.
  RequestStatistics([&] { steps += "skills;"; }, [&] { steps += "all;"; });
  Feed(Encode(MsgClassAndSkills{}));
  EXPECT_EQ(steps, "skills;");
  // Repeating the skills reply does not run the first callback again.
  Feed(Join({Encode(MsgAttributeValues{}), Encode(MsgClassAndSkills{})}));
  EXPECT_EQ(steps, "skills;");
  // The reputation reply completes the set, so the second callback runs and the request ends.
  Feed(Encode(MsgReputationValues{}));
  EXPECT_EQ(steps, "skills;all;");
  EXPECT_FALSE(StatisticsRequestPending());
}

}  // namespace
}  // namespace kal::test
