// The character sheet's requests and skill points, the smith, the carpenter and the trainer
// of the demo town.
#include <gtest/gtest.h>

#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_rest_social.h"
#include "net/messages/server_world.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_status.h"
#include "protocol/messages/client_trade.h"
#include "server_fixture.h"
#include "tools/data/demo_world_table.h"

namespace kal::test {
namespace {

using Messages = std::vector<std::vector<uint8_t>>;

// A new character starts at 50,53 with every skill at 5 and 10 free skill points. The
// smith stands at 59,45, the carpenter at 41,45, the trainer at 59,55.
class ServerSheetAndCraftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock moves before the player enters so the creatures are already placed. `entered`
    // keeps everything heard on entry, which the first test reads.
    f.Start();
    f.Advance(10);  // the creatures appear
    ana = f.NewPlayer("ana", "Ana");
    entered = f.Heard(ana);
  }
  void Walk(uint8_t heading, int steps) {
    // Every step is sent at the same moment, and the clock then moves on once, by 1000.
    for (int i = 0; i < steps; ++i) f.Say(ana, ClientWalk{.Heading = heading});
    f.Advance(1000);
  }
  std::vector<std::string> Console() {
    std::vector<std::string> lines;
    // This drains everything Ana has been told, so messages other than console lines are dropped
    // along with it.
    for (const auto& m : ServerFixture::Only<MsgConsoleLine>(f.Heard(ana))) lines.push_back(m.Text);
    return lines;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  server::CharacterRecord Saved() {
    // This reads the stored record, so it reflects play only after Close has saved the character.
    // at(0) throws if the account has no character.
    const auto account = f.Store().FindAccount("ana");
    return f.Store().Characters(account->Id).at(0);
  }
  // Puts `amount` of `object` in the saved character and enters again.
  void Carry(int16_t object, int16_t amount) {
    // Closing first saves the live character, so that save cannot overwrite the edit below.
    // Logging in again gives a new connection, which is kept in `ana`.
    f.Game().Close(ana);
    server::CharacterRecord r = Saved();
    // Inventory index 10 is overwritten with the object, whatever was there before.
    r.Inventory[10] = {object, amount, false};
    f.Store().SaveCharacter(r);
    ana = f.Login("ana", "Ana");
    f.Heard(ana);
  }

  ServerFixture f;
  int ana = 0;
  Messages entered;
};

TEST_F(ServerSheetAndCraftTest, TheSheetsRequestsAreAnsweredInOrder) {
  EXPECT_EQ(ServerFixture::Only<MsgSkillPointsGranted>(entered).at(0).Points, 10) << "the free points on entering";
  // The four requests are sent raw, already encoded. Each must be answered by exactly one message,
  // in the order asked.
  for (const auto& request : {EncodeMessage(ClientStatsRequestA{}), EncodeMessage(ClientSkillsRequest{}),
                              EncodeMessage(ClientStatsRequestB{}), EncodeMessage(ClientStatsRequestC{})})
    f.Raw(ana, request);
  const Messages heard = f.Heard(ana);
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0][0], MsgAttributeValues::kId);
  EXPECT_EQ(heard[1][0], MsgClassAndSkills::kId);
  EXPECT_EQ(heard[2][0], MsgReputationValues::kId);
  EXPECT_EQ(heard[3][0], MsgKillCounts::kId);
  EXPECT_EQ(ServerFixture::Only<MsgClassAndSkills>(heard).at(0).Skills[0], 5);
  EXPECT_GE(ServerFixture::Only<MsgReputationValues>(heard).at(0).Values[6], 0) << "a citizen";
  EXPECT_EQ(ServerFixture::Only<MsgKillCounts>(heard).at(0).Class, Saved().Class);
}

TEST_F(ServerSheetAndCraftTest, SkillPointsAreSpentOnlyWhenTheyFit) {
  // The cases share one character, so each expected value builds on the previous case. Eleven
  // points are more than the 10 free, and 96 on a skill at 5 goes past the maximum; both leave 5,
  // 5 and 10. The two-skill case adds 2 and 1, giving 7, 6 and 10 - 3 = 7. An all-zero assignment
  // keeps 7, 6 and 7.
  struct Case {
    const char* what;
    // One entry per skill: added[0] goes to Skills[0] and added[2] to Skills[2]. Missing
    // initialisers are zero.
    std::array<uint8_t, 22> added;
    uint8_t skill1, skill3;
    int16_t free;
  } cases[] = {
      {"more than free", {11}, 5, 5, 10},
      {"past the maximum", {96}, 5, 5, 10},
      {"two skills", {2, 0, 1}, 7, 6, 7},
      {"nothing", {}, 7, 6, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Say(ana, ClientSkillPointsAssign{c.added});
    f.Heard(ana);
    f.Game().Close(ana);  // saved as the character leaves
    const server::CharacterRecord r = Saved();
    EXPECT_EQ(r.Skills[0], c.skill1);
    EXPECT_EQ(r.Skills[2], c.skill3);
    EXPECT_EQ(r.FreeSkillPoints, c.free);
    // Logging in again makes the next case start from the stored values just checked.
    ana = f.Login("ana", "Ana");
    f.Heard(ana);
  }
}

// The fisherman's quest pays 30 experience: from 290 it is the second level, worth five
// points more, told to the client and kept.
TEST_F(ServerSheetAndCraftTest, ALevelUpGrantsFivePoints) {
  f.Game().Close(ana);
  server::CharacterRecord r = Saved();
  // At 290 experience, the quest's 30 take the character to 320, which must reach level 2.
  r.Exp = 290;
  f.Store().SaveCharacter(r);
  ana = f.Login("ana", "Ana");
  f.Heard(ana);
  f.Say(ana, ClientQuestList{});
  f.Say(ana, ClientQuestAccept{});
  // These steps are sent without advancing the clock, unlike Walk.
  for (int i = 0; i < 24; ++i) f.Say(ana, ClientWalk{.Heading = 3});  // beside the fisherman
  f.Heard(ana);
  f.Say(ana, ClientTalk{.Text = "saludos del sacerdote"});
  const auto granted = ServerFixture::Only<MsgSkillPointsGranted>(f.Heard(ana));
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0].Points, server::kSkillPointsPerLevel);
  f.Game().Close(ana);
  EXPECT_EQ(Saved().Level, 2);
  // No points were spent, so the free points are the starting 10 plus one level's grant.
  EXPECT_EQ(Saved().FreeSkillPoints, 10 + server::kSkillPointsPerLevel);
}

TEST_F(ServerSheetAndCraftTest, TheSmithForgesADaggerFromIron) {
  Carry(29, 3);  // iron ore
  // From the start at 50,53 the smith at 59,45 is out of reach, which this first click checks.
  f.Say(ana, ClientLeftClick{59, 45});
  EXPECT_TRUE(Has(Console(), "Estás demasiado lejos."));
  // Nine steps of heading 2 reach 59,53, and six of heading 1 reach 59,47, two tiles short of the
  // smith in y.
  Walk(2, 9);
  Walk(1, 6);  // 59,47
  f.Say(ana, ClientLeftClick{59, 45});
  Messages heard = f.Heard(ana);
  const auto weapons = ServerFixture::Only<MsgSmithWeaponList>(heard);
  ASSERT_EQ(weapons.size(), 1u);
  EXPECT_EQ(weapons[0].Entries.at(0).ObjIndex, 8);
  EXPECT_EQ(weapons[0].Entries.at(0).Name, "Daga");
  EXPECT_EQ(ServerFixture::Only<MsgSmithArmourList>(heard).size(), 1u);
  EXPECT_EQ(heard.back()[0], MsgSmithWindow::kId) << "the lists come before the window";

  f.Say(ana, ClientSmithCraft{8});
  heard = f.Heard(ana);
  bool dagger = false, oreLeft = false;
  for (const auto& slot : ServerFixture::Only<MsgInventorySlotSet>(heard)) {
    dagger |= slot.ObjIndex == 8 && slot.Amount >= 1;
    // Three ores carried and exactly one left means the dagger took two. The second forge below
    // then lacks ore.
    oreLeft |= slot.ObjIndex == 29 && slot.Amount == 1;
  }
  EXPECT_TRUE(dagger);
  EXPECT_TRUE(oreLeft);
  f.Say(ana, ClientSmithCraft{8});
  EXPECT_TRUE(Has(Console(), "No tienes suficiente Mineral de hierro."));
  // Index 13 is refused because it is not on the smith's list.
  f.Say(ana, ClientSmithCraft{13});  // the carpenter's bow
  EXPECT_TRUE(Has(Console(), "No sabemos hacer ese objeto."));
}

TEST_F(ServerSheetAndCraftTest, TheCarpenterWantsWood) {
  // Nine steps of heading 4 give 41,53, and six of heading 1 then give 41,47, two tiles short of
  // the carpenter.
  Walk(4, 9);
  Walk(1, 6);  // 41,47
  f.Say(ana, ClientLeftClick{41, 45});
  const Messages heard = f.Heard(ana);
  EXPECT_EQ(ServerFixture::Only<MsgCarpenterItemList>(heard).at(0).Entries.size(), data::kDemoCarpentry.size());
  EXPECT_EQ(heard.back()[0], MsgCarpenterWindow::kId);
  // With no wood carried, item 15 fails on material.
  f.Say(ana, ClientCarpenterCraft{15});
  EXPECT_TRUE(Has(Console(), "No tienes suficiente Leña."));
}

TEST_F(ServerSheetAndCraftTest, TheTrainerSummonsTheChosenCreature) {
  // A pick before any click on the trainer is refused.
  f.Say(ana, ClientTrainerPick{1});
  EXPECT_TRUE(Has(Console(), "Primero haz click izquierdo sobre el personaje."));
  Walk(2, 9);  // 59,53
  f.Say(ana, ClientLeftClick{59, 55});
  const auto offer = ServerFixture::Only<MsgTrainerCreatures>(f.Heard(ana));
  ASSERT_EQ(offer.size(), 1u);
  // The names are NUL-separated. The explicit length 16 is needed because a literal with embedded
  // NULs would otherwise end at the first one.
  EXPECT_EQ(offer[0].Creatures, std::string("Rata\0Lobo\0Goblin", 16));
  // Only three creatures are offered, so pick 9 creates nothing.
  f.Say(ana, ClientTrainerPick{9});
  EXPECT_TRUE(ServerFixture::Only<MsgCharacterCreate>(f.Heard(ana)).empty()) << "no ninth creature";
  // Picks count from 1: the second name gives a creature with the wolf's body.
  f.Say(ana, ClientTrainerPick{2});
  const auto created = ServerFixture::Only<MsgCharacterCreate>(f.Heard(ana));
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].Body, data::kBodyWolf);
}

}  // namespace
}  // namespace kal::test
