// Parties, quests, the ranking, travel and profiles on the demo server.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/messages/server_chat.h"
#include "net/messages/server_rest_social.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_party_duel.h"
#include "protocol/messages/client_status.h"
#include "server_fixture.h"
#include "tools/data/demo_world_table.h"

namespace kal::test {
namespace {

using Messages = std::vector<std::vector<uint8_t>>;

std::vector<std::string> ConsoleTexts(const Messages& heard) {
  // Console line texts in the order they were heard; other message kinds are skipped.
  std::vector<std::string> texts;
  for (const auto& m : ServerFixture::Only<MsgConsoleLine>(heard)) texts.push_back(m.Text);
  return texts;
}

bool Said(const Messages& heard, const std::string& text) {
  const std::vector<std::string> texts = ConsoleTexts(heard);
  // True only when a whole line matches exactly.
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void Walk(ServerFixture& f, int conn, uint8_t heading, int steps) {
  // Steps go out back to back with no clock advance. Each test here that walks starts the server
  // with MaxMessagesPerSecond set to 1000.
  for (int i = 0; i < steps; ++i) f.Say(conn, ClientWalk{.Heading = heading});
}

// From the start (50,53) to east of the rat's home at 20,80, facing it, then hit until dead.
Messages KillTheRat(ServerFixture& f, int conn) {
  // 29 steps of heading 4 take x from 50 to 21, and 27 steps of heading 3 take y from 53 to 80,
  // one tile east of the rat's home. Turning to heading 4 then faces it.
  Walk(f, conn, 4, 29);
  Walk(f, conn, 3, 27);
  f.Say(conn, ClientTurn{.Heading = 4});
  f.Say(conn, ClientCombatModeToggle{});
  Messages fight;
  // At most 60 attacks, stopping as soon as the gathered messages hold an erase. The caller
  // asserts there was exactly one, so a missed kill shows up there.
  for (int i = 0; i < 60 && ServerFixture::Only<MsgCharacterErase>(fight).empty(); ++i) {
    f.Say(conn, ClientAttack{});
    const Messages heard = f.Heard(conn);
    fight.insert(fight.end(), heard.begin(), heard.end());
  }
  return fight;
}

TEST(ServerSocial, APartyFormsAcceptsAMemberKeepsSharesTo100AndSharesAKill) {
  ServerFixture f;
  f.Start(server::ServerLimits{.MaxMessagesPerSecond = 1000});
  const int ana = f.NewPlayer("ana", "Ana");
  const int bruno = f.NewPlayer("bruno", "Bruno");
  f.Advance(10);
  f.Heard(ana);
  f.Heard(bruno);

  // A new party lists the leader alone, with the whole share of 100.
  f.Say(ana, ClientPartyAction{1});
  auto members = ServerFixture::Only<MsgPartyMembers>(f.Heard(ana));
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].Members[0].Name, "Ana");
  EXPECT_EQ(members[0].Members[0].ExperienceShare, 100);

  // Bruno's request is told to both sides and listed for the leader by name.
  f.Say(bruno, ClientPartyAction{5});
  EXPECT_TRUE(Said(f.Heard(bruno), "Has pedido entrar al grupo de Ana."));
  EXPECT_TRUE(Said(f.Heard(ana), "Bruno quiere entrar a tu grupo."));
  f.Say(ana, ClientPartyAction{2});
  const auto requests = ServerFixture::Only<MsgPartyRequests>(f.Heard(ana));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Names[0], "Bruno");

  // Accepting sends the new member list to both members, with the shares still summing to 100.
  f.Say(ana, ClientPartyAnswer{1, "Bruno"});
  for (int conn : {ana, bruno}) {
    members = ServerFixture::Only<MsgPartyMembers>(f.Heard(conn));
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].Members[1].Name, "Bruno");
    EXPECT_EQ(members[0].Members[0].ExperienceShare + members[0].Members[1].ExperienceShare, 100);
  }

  struct Shares {
    std::array<uint8_t, 5> exp, gold;
    bool kept;
  };
  // Only a kept change is answered with a member list, so a refused one gives none. 60 + 50 = 110
  // is refused, as is 50 for the empty third place; 25 + 75 is kept.
  const Shares cases[] = {
      {{60, 50, 0, 0, 0}, {100, 0, 0, 0, 0}, false},  // 110
      {{50, 0, 50, 0, 0}, {100, 0, 0, 0, 0}, false},  // a share for an empty place
      {{25, 75, 0, 0, 0}, {100, 0, 0, 0, 0}, true},
  };
  for (const Shares& s : cases) {
    ClientPartySetPercentages m;
    m.Experience = s.exp;
    m.Gold = s.gold;
    f.Say(ana, m);
    members = ServerFixture::Only<MsgPartyMembers>(f.Heard(ana));
    EXPECT_EQ(members.size(), s.kept ? 1u : 0u);
  }
  // Drained so that Bruno's next read holds only what the kill sends him.
  f.Heard(bruno);

  // A kill by the leader: a quarter of its experience for her, the rest for Bruno.
  const Messages fight = KillTheRat(f, ana);
  ASSERT_EQ(ServerFixture::Only<MsgCharacterErase>(fight).size(), 1u);
  // 36 experience in all. Integer shares give 36 * 25 / 100 = 9 to Ana and 36 * 75 / 100 = 27 to
  // Bruno, while the party totals report the whole 36.
  const int exp = 12 * 3;  // the rat's health times three
  EXPECT_EQ(ServerFixture::Only<MsgUpdateUserStats>(fight).back().ExpNow, exp * 25 / 100);
  EXPECT_EQ(ServerFixture::Only<MsgUpdateUserStats>(f.Heard(bruno)).back().ExpNow, exp * 75 / 100);
  f.Say(bruno, ClientPartyAction{3});
  const auto totals = ServerFixture::Only<MsgPartyTotals>(f.Heard(bruno));
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_EQ(totals[0].Experience, exp);

  // Bruno leaves: Ana's party is hers alone again.
  f.Say(bruno, ClientPartyAction{4});
  members = ServerFixture::Only<MsgPartyMembers>(f.Heard(ana));
  ASSERT_EQ(members.size(), 1u);
  // The vacated second place comes back with an empty name.
  EXPECT_EQ(members[0].Members[1].Name, "");
  EXPECT_EQ(members[0].Members[0].ExperienceShare, 100);
}

TEST(ServerSocial, QuestsAreOfferedAcceptedFollowedFinishedAndAbandoned) {
  ServerFixture f;
  f.Start(server::ServerLimits{.MaxMessagesPerSecond = 1000});
  const int ana = f.NewPlayer("ana", "Ana");
  // The gold on entry, before any reward, is the base for the payment check below.
  const int32_t gold = ServerFixture::Only<MsgUpdateUserStats>(f.Heard(ana)).back().GoldCarried;
  f.Advance(10);
  f.Heard(ana);

  f.Say(ana, ClientQuestList{});
  auto offers = ServerFixture::Only<MsgQuestText>(f.Heard(ana));
  ASSERT_EQ(offers.size(), 1u);
  // InProgress is 0 on an offer and 1 once the quest has been accepted.
  EXPECT_EQ(offers[0].InProgress, 0);
  EXPECT_EQ(offers[0].Name, "Saludos al pescador");
  f.Say(ana, ClientQuestAccept{});
  f.Say(ana, ClientQuestInfo{});
  auto lists = ServerFixture::Only<MsgQuestNames>(f.Heard(ana));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Count, 1);
  EXPECT_EQ(lists[0].Names, "Saludos al pescador");
  f.Say(ana, ClientQuestDetails{1});
  auto details = ServerFixture::Only<MsgQuestText>(f.Heard(ana));
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].InProgress, 1);

  // Speech far from the fisherman does nothing; beside him it finishes the quest.
  f.Say(ana, ClientTalk{.Text = "hola"});
  // Speech away from the fisherman sends no updated quest list.
  EXPECT_TRUE(ServerFixture::Only<MsgQuestNames>(f.Heard(ana)).empty());
  Walk(f, ana, 3, 24);  // to 50,77, beside the fisherman at 52,80
  f.Say(ana, ClientTalk{.Text = "saludos del sacerdote"});
  const Messages done = f.Heard(ana);
  EXPECT_TRUE(Said(done, "\xC2\xA1Has completado la misi\xC3\xB3n Saludos al pescador!"));
  lists = ServerFixture::Only<MsgQuestNames>(done);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Count, 0) << "the finished quest leaves the list";
  // The fisherman's quest pays its table gold on top of the gold on entry.
  EXPECT_EQ(ServerFixture::Only<MsgSetGold>(done).back().Gold, gold + data::kDemoQuests[0].gold);

  // The next one on offer is the wolves; taken and abandoned, it is on offer again.
  f.Say(ana, ClientQuestList{});
  offers = ServerFixture::Only<MsgQuestText>(f.Heard(ana));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].Name, "Lobos del bosque");
  ASSERT_EQ(offers[0].Creatures.size(), 1u);
  EXPECT_EQ(offers[0].Creatures[0].Amount, 2);
  f.Say(ana, ClientQuestAccept{});
  f.Say(ana, ClientQuestAbandon{1});
  // Abandoning sends the emptied list.
  lists = ServerFixture::Only<MsgQuestNames>(f.Heard(ana));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Count, 0);
  // Neither the second abandon nor details for quest number 9 sends anything; one empty read
  // checks both.
  f.Say(ana, ClientQuestAbandon{1});  // nothing left to abandon
  f.Say(ana, ClientQuestDetails{9});
  EXPECT_TRUE(f.Heard(ana).empty());
}

TEST(ServerSocial, AFetchQuestTakesTheObjectsCarriedAndPays) {
  ServerFixture f;
  f.Start();
  // Stored with no gold and five of object 28, which is enough for the fetch quest.
  const int ana = f.PlayStored("ana", "Ana", 0, {.Object = 28, .Amount = 5});  // five logs
  // The talk and kill quests come first: taken, the fetch quest is next on offer.
  for (const char* name : {"Saludos al pescador", "Lobos del bosque", "Le\xC3\xB1" "a para el invierno"}) {
    // Each accepted quest moves the offer on. The third is completed at once because its objects
    // are already carried.
    f.Say(ana, ClientQuestList{});
    const auto offers = ServerFixture::Only<MsgQuestText>(f.Heard(ana));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].Name, name);
    f.Say(ana, ClientQuestAccept{});
  }
  // The loop's last read came before the third accept, so this holds only that accept's messages.
  const Messages done = f.Heard(ana);
  EXPECT_TRUE(Said(done, "\xC2\xA1Has completado la misi\xC3\xB3n Le\xC3\xB1" "a para el invierno!"));
  const auto slots = ServerFixture::Only<MsgInventorySlotSet>(done);
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(slots[0].Slot, 1);
  // 5 - 3 = 2 logs left in slot 1.
  EXPECT_EQ(slots[0].Amount, 2) << "three of the five logs taken";
  // The gold equals the reward alone because the character started with none.
  EXPECT_EQ(ServerFixture::Only<MsgSetGold>(done).back().Gold, data::kDemoQuests[2].gold);
  const auto lists = ServerFixture::Only<MsgQuestNames>(done);
  ASSERT_EQ(lists.size(), 1u);
  // The two open quests, joined by '-'.
  EXPECT_EQ(lists[0].Names, "Saludos al pescador-Lobos del bosque");
  f.Say(ana, ClientQuestList{});
  EXPECT_TRUE(Said(f.Heard(ana), "No hay misiones para ti por ahora."));
}

TEST(ServerSocial, RankingsComeFromTheCharacterRecords) {
  ServerFixture f;
  f.Start();
  // Rica is stored with 90000 gold and Pobre with 10.
  const int rich = f.PlayStored("rica", "Rica", 90000);
  f.PlayStored("pobre", "Pobre", 10);
  struct Case {
    uint8_t kind;
    std::string names, values;
  };
  // Names and values are joined by '-' in rank order; for gold the higher comes first, 90000
  // before 10.
  const Case cases[] = {
      {4, "Rica-Pobre", "90000-10"},
      {3, "Rica-Pobre", "1-1"},
      {1, "", ""},  // frags are not played here: every place vacant
  };
  for (const Case& c : cases) {
    f.Say(rich, ClientRequestRanking{c.kind});
    const auto rankings = ServerFixture::Only<MsgRankingWindow>(f.Heard(rich));
    ASSERT_EQ(rankings.size(), 1u);
    EXPECT_EQ(rankings[0].Names, c.names) << int(c.kind);
    EXPECT_EQ(rankings[0].Values, c.values) << int(c.kind);
  }
}

TEST(ServerSocial, TheBoatmanOpensTheTravelWindowAndTheTripCostsItsPrice) {
  ServerFixture f;
  f.Start(server::ServerLimits{.MaxMessagesPerSecond = 1000});
  // 8000 gold is enough for the 7000 trip but not for the 10000 one.
  const int ana = f.PlayStored("ana", "Ana", 8000);
  f.Advance(10);
  f.Heard(ana);
  f.Say(ana, ClientLeftClick{.X = 52, .Y = 80});
  EXPECT_TRUE(Said(f.Heard(ana), "Est\xC3\xA1s demasiado lejos del barquero."));
  // 24 steps of heading 3 take y from 53 to 77, close enough to the boatman at 52,80.
  Walk(f, ana, 3, 24);  // to 50,77
  f.Say(ana, ClientLeftClick{.X = 52, .Y = 80});
  EXPECT_EQ(ServerFixture::Only<MsgTravelWindow>(f.Heard(ana)).size(), 1u);

  f.Say(ana, ClientTravel{0});  // 10.000: too dear
  Messages heard = f.Heard(ana);
  EXPECT_TRUE(Said(heard, "No tienes suficiente oro para el viaje."));
  EXPECT_TRUE(ServerFixture::Only<MsgMapSwitch>(heard).empty());
  f.Say(ana, ClientTravel{1});  // 7.000, to the forest
  heard = f.Heard(ana);
  ASSERT_EQ(ServerFixture::Only<MsgMapSwitch>(heard).size(), 1u);
  EXPECT_EQ(ServerFixture::Only<MsgMapSwitch>(heard)[0].Map, 2);
  // 8000 - 7000 = 1000 left after the trip.
  EXPECT_EQ(ServerFixture::Only<MsgSetGold>(heard).at(0).Gold, 1000);
  // An out-of-range destination is ignored, with no answer at all.
  f.Say(ana, ClientTravel{9});
  EXPECT_TRUE(f.Heard(ana).empty());
}

TEST(ServerSocial, ARightClickOnAPlayerSendsItsProfile) {
  ServerFixture f;
  f.Start();
  const int ana = f.NewPlayer("ana", "Ana");
  const Messages entry = f.Heard(ana);
  // The first character created on entry is the player's own, so its tile is the one clicked.
  const auto own = ServerFixture::Only<MsgCharacterCreate>(entry).front();
  f.Say(ana, ClientRightClick{.X = own.X, .Y = own.Y});
  const auto profiles = ServerFixture::Only<MsgProfileWindow>(f.Heard(ana));
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0].Kind, 1);
  // The clan part after '-' is empty for a character with no clan.
  EXPECT_EQ(profiles[0].NameAndClan, "Ana-");
  EXPECT_EQ(profiles[0].Level, 1);
  EXPECT_EQ(profiles[0].Achievements[0], 1);
  EXPECT_EQ(profiles[0].Achievements[1], 0);
  f.Say(ana, ClientRightClick{.X = 1, .Y = 1});  // nobody there
  EXPECT_TRUE(f.Heard(ana).empty());
}

}  // namespace
}  // namespace kal::test
