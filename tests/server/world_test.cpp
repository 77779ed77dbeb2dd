/*
 * Drives the game server through ServerFixture as connected clients would: requests go in with
 * Say, time moves with Advance, and Heard hands back and consumes a connection's queued messages,
 * which Only filters by type and Ids reduces to their id bytes. The tests cover entering the game,
 * the attribute roll carried between connections, what other players see, refused and map-crossing
 * steps, items, a fight with a creature, and death and resurrection. Routes are counted in steps
 * from the start at 50,53, with heading 1 north, 2 east, 3 south and 4 west, as the traced
 * coordinates show.
 */
#include <gtest/gtest.h>

#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_items.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_status.h"
#include "server_fixture.h"
#include "tools/data/demo_world_table.h"

namespace kal::test {
namespace {

using Messages = std::vector<std::vector<uint8_t>>;

// Takes the first byte of each message, its id, in the order the messages were heard.
std::vector<uint8_t> Ids(const Messages& messages) {
  std::vector<uint8_t> ids;
  for (const auto& m : messages) ids.push_back(m[0]);
  return ids;
}

// Returns 0 when no own-index message was heard.
int16_t OwnIndex(const Messages& messages) {
  auto own = ServerFixture::Only<MsgOwnCharacterIndex>(messages);
  return own.empty() ? 0 : own.front().CharIndex;
}

TEST(ServerWorld, EnteringSendsTheStateInAnOrderTheClientCanUse) {
  ServerFixture f;
  f.Start();
  const int c = f.NewPlayer("ana", "Ana");
  const Messages heard = f.Heard(c);
  const std::vector<uint8_t> ids = Ids(heard);
  // Gives the index of the first message with that id, or ids.size() when there is none; the loop
  // below relies on this to check that each id is present.
  auto position = [&](uint8_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  // The rolled attributes come before anything else.
  ASSERT_EQ(ids.front(), MsgRolledAttributes::kId);
  // The map first, then the own character before its index, then the area.
  EXPECT_LT(position(MsgGameStart::kId), position(MsgMapSwitch::kId));
  EXPECT_LT(position(MsgMapSwitch::kId), position(MsgCharacterCreate::kId));
  EXPECT_LT(position(MsgCharacterCreate::kId), position(MsgOwnCharacterIndex::kId));
  EXPECT_LT(position(MsgOwnCharacterIndex::kId), position(MsgAreaSwitch::kId));
  for (uint8_t id : {MsgUpdateUserStats::kId, MsgAttributeValues::kId, MsgClassAndSkills::kId,
                     MsgInventorySlotSet::kId, MsgSpellSlotSet::kId}) {
    EXPECT_NE(position(id), std::ptrdiff_t(ids.size())) << int(id);
  }
  const auto own = ServerFixture::Only<MsgCharacterCreate>(heard).front();
  EXPECT_EQ(own.Name, "Ana");
  // The own character's create carries the same index the client is then told is its own.
  EXPECT_EQ(own.CharIndex, OwnIndex(heard));
  // The head comes from the race's and gender's table, the attributes from the roll.
  EXPECT_GT(own.Head, 0);
  EXPECT_EQ(ServerFixture::Only<MsgAttributeValues>(heard).front().Values,
            ServerFixture::Only<MsgRolledAttributes>(heard).front().Values);
  // One message arrives for each of 25 inventory slots; slot 26 is already outside the inventory
  // in the equipping test.
  EXPECT_EQ(ServerFixture::Only<MsgInventorySlotSet>(heard).size(), 25u);
}

TEST(ServerWorld, TheRollShownOnOneConnectionIsTheOneCreatedOnTheNext) {
  ServerFixture f;
  f.Start();
  ASSERT_TRUE(f.Store().CreateAccount("ana", "secreto1", "1234", "ana@correo.com"));
  // Both connections come from the same address. Only the second roll on the first must reach the
  // character created on the second.
  const int window = f.Connect("192.168.1.5");
  f.Say(window, ClientDiceRoll{});
  f.Say(window, ClientDiceRoll{});
  const auto rolls = ServerFixture::Only<MsgRolledAttributes>(f.Heard(window));
  ASSERT_EQ(rolls.size(), 2u);
  for (uint8_t v : rolls[1].Values) {
    EXPECT_GE(v, 6);
    EXPECT_LE(v, 18);
  }
  const int create = f.Connect("192.168.1.5");
  ClientCreateChar cc;
  cc.Name = "ana";
  cc.Password = "secreto1";
  cc.CharacterName = "Ana";
  cc.Class = 3;
  cc.Race = 2;
  cc.Gender = 2;
  f.Say(create, cc);
  const Messages heard = f.Heard(create);
  ASSERT_EQ(ServerFixture::Only<MsgAttributeValues>(heard).size(), 1u);
  // The new character's attributes equal the last roll, not the first, and creating it sends no
  // new roll.
  EXPECT_EQ(ServerFixture::Only<MsgAttributeValues>(heard)[0].Values, rolls[1].Values);
  EXPECT_TRUE(ServerFixture::Only<MsgRolledAttributes>(heard).empty());
}

TEST(ServerWorld, OthersSeeStepsTurnsSpeechAndTheLeaving) {
  ServerFixture f;
  f.Start();
  const int ana = f.NewPlayer("ana", "Ana");
  const int16_t anaIndex = OwnIndex(f.Heard(ana));
  const int bea = f.NewPlayer("bea", "Bea");
  const Messages beaEntering = f.Heard(bea);
  const int16_t beaIndex = OwnIndex(beaEntering);
  // Each sees the other: Bea was told of Ana on entering, Ana of Bea's arrival.
  bool beaSawAna = false;
  // Bea entered after Ana, so Ana must be among the characters described to her; Ana in turn hears
  // only of Bea's arrival.
  for (const auto& m : ServerFixture::Only<MsgCharacterCreate>(beaEntering)) beaSawAna |= m.CharIndex == anaIndex;
  EXPECT_TRUE(beaSawAna);
  const auto anaSees = ServerFixture::Only<MsgCharacterCreate>(f.Heard(ana));
  ASSERT_EQ(anaSees.size(), 1u);
  EXPECT_EQ(anaSees[0].CharIndex, beaIndex);
  EXPECT_EQ(anaSees[0].Name, "Bea");

  f.Say(bea, ClientWalk{.Heading = 3});
  const auto steps = ServerFixture::Only<MsgCharacterStep>(f.Heard(ana));
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].CharIndex, beaIndex);
  // Heading 3 moves one row south, so the step's Y is Bea's entering Y plus one.
  EXPECT_EQ(steps[0].Y, anaSees[0].Y + 1);
  EXPECT_TRUE(f.Heard(bea).empty()) << "the walker moved itself already";

  f.Say(bea, ClientTurn{.Heading = 4});
  const auto turns = ServerFixture::Only<MsgCharacterHeading>(f.Heard(ana));
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].Heading, 4);

  f.Say(ana, ClientTalk{.Text = "  hola Bea  "});
  for (int conn : {ana, bea}) {
    const auto speech = ServerFixture::Only<MsgOverheadSpeech>(f.Heard(conn));
    ASSERT_EQ(speech.size(), 1u);
    // Surrounding blanks are trimmed, and the speaker hears herself too.
    EXPECT_EQ(speech[0].Text, "hola Bea");
    EXPECT_EQ(speech[0].CharIndex, anaIndex);
  }
  f.Say(ana, ClientYell{.Text = "¡CUIDADO!"});
  EXPECT_EQ(ServerFixture::Only<MsgOverheadSpeech>(f.Heard(bea)).at(0).Red, 255);

  f.Say(ana, ClientWhisper{.CharIndex = beaIndex, .Text = "secreto"});
  EXPECT_EQ(ServerFixture::Only<MsgConsoleLine>(f.Heard(bea)).at(0).Text, "Ana te susurra: secreto");
  f.Heard(ana);
  f.Say(ana, ClientWhisper{.CharIndex = 9999, .Text = "nadie"});
  // A whisper to index 9999, which no one holds, still answers the sender with one console line.
  EXPECT_EQ(ServerFixture::Only<MsgConsoleLine>(f.Heard(ana)).size(), 1u);

  f.Say(ana, ClientOnline{});
  const auto online = ServerFixture::Only<MsgConsoleLine>(f.Heard(ana));
  ASSERT_EQ(online.size(), 1u);
  // The online answer names the count and Bea.
  EXPECT_NE(online[0].Text.find("2"), std::string::npos);
  EXPECT_NE(online[0].Text.find("Bea"), std::string::npos);

  f.Say(ana, ClientPing{});
  EXPECT_EQ(Ids(f.Heard(ana)), std::vector<uint8_t>{MsgPingReply::kId});

  f.Say(ana, ClientSalir{});
  // Leaving sends Ana only the end message and marks her connection for closing; Bea is told to
  // erase Ana, and one player remains.
  EXPECT_EQ(Ids(f.Heard(ana)), std::vector<uint8_t>{MsgGameEnd::kId});
  EXPECT_TRUE(f.Game().WantsClose(ana));
  const auto gone = ServerFixture::Only<MsgCharacterErase>(f.Heard(bea));
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].CharIndex, anaIndex);
  EXPECT_EQ(f.Game().PlayersOnline(), 1u);
}

TEST(ServerWorld, RefusedStepsPutTheClientBack) {
  ServerFixture f;
  f.Start();
  const int ana = f.NewPlayer("ana", "Ana");
  const auto own = ServerFixture::Only<MsgCharacterCreate>(f.Heard(ana)).front();
  ASSERT_EQ(own.X, 50);
  ASSERT_EQ(own.Y, 53);
  f.Say(ana, ClientWalk{.Heading = 1});  // the wall at 50,52
  const auto syncs = ServerFixture::Only<MsgPositionSync>(f.Heard(ana));
  ASSERT_FALSE(syncs.empty());
  // The refused step is answered with a sync back to the unchanged 50,53.
  EXPECT_EQ(syncs[0].X, 50);
  EXPECT_EQ(syncs[0].Y, 53);
  // An unknown heading moves nothing and says nothing.
  f.Say(ana, ClientWalk{.Heading = 9});
  EXPECT_TRUE(f.Heard(ana).empty());
}

TEST(ServerWorld, WalkingOffTheMapEdgeFollowsTheLinkToTheNextMap) {
  ServerFixture f;
  f.Start();
  const int ana = f.NewPlayer("ana", "Ana");
  f.Heard(ana);
  // From 50,53 east along row 53 to x = 99, then north to row 50, then east onto 100,50.
  for (int i = 0; i < 49; ++i) f.Say(ana, ClientWalk{.Heading = 2});
  for (int i = 0; i < 3; ++i) f.Say(ana, ClientWalk{.Heading = 1});
  // The walk's own messages are consumed, so only the crossing is checked.
  f.Heard(ana);
  f.Say(ana, ClientWalk{.Heading = 2});
  const Messages heard = f.Heard(ana);
  const auto maps = ServerFixture::Only<MsgMapSwitch>(heard);
  ASSERT_EQ(maps.size(), 1u);
  // The tile 100,50 links to map 2, where Ana appears at 2,50. The client gets the map switch and
  // her own create again, under the index it is told is hers.
  EXPECT_EQ(maps[0].Map, 2);
  const auto own = ServerFixture::Only<MsgCharacterCreate>(heard).front();
  EXPECT_EQ(own.X, 2);
  EXPECT_EQ(own.Y, 50);
  EXPECT_EQ(OwnIndex(heard), own.CharIndex);
}

TEST(ServerWorld, EquippingChangesTheLookForEveryoneAndPotionsHeal) {
  ServerFixture f;
  f.Start();
  const int ana = f.NewPlayer("ana", "Ana");
  f.Heard(ana);
  const int bea = f.NewPlayer("bea", "Bea");
  f.Heard(bea);
  f.Heard(ana);
  f.Say(ana, ClientEquipItem{.Slot = 3});  // the dagger, equipped at creation: off
  const auto looks = ServerFixture::Only<MsgCharacterLook>(f.Heard(bea));
  ASSERT_EQ(looks.size(), 1u);
  EXPECT_EQ(looks[0].Weapon, 2) << "no weapon";
  f.Say(ana, ClientEquipItem{.Slot = 3});
  EXPECT_EQ(ServerFixture::Only<MsgCharacterLook>(f.Heard(bea)).at(0).Weapon, 1);

  f.Heard(ana);
  // Slot 1 holds the 5 red potions: one use sends a health message and leaves 4.
  f.Say(ana, ClientUseItem{.Slot = 1});
  const Messages used = f.Heard(ana);
  ASSERT_EQ(ServerFixture::Only<MsgSetHealth>(used).size(), 1u);
  const auto slot = ServerFixture::Only<MsgInventorySlotSet>(used);
  ASSERT_EQ(slot.size(), 1u);
  EXPECT_EQ(slot[0].Amount, 4);
  // Dropping and picking up gives the potions back.
  f.Say(ana, ClientDrop{.Slot = 1, .Amount = 4});
  EXPECT_EQ(ServerFixture::Only<MsgGroundObjectPut>(f.Heard(bea)).size(), 1u);
  EXPECT_EQ(ServerFixture::Only<MsgInventorySlotSet>(f.Heard(ana)).at(0).Amount, 0);
  // The pick-up key on the same tile takes the 4 potions back into slot 1, and Bea sees the ground
  // cleared.
  f.Say(ana, ClientKeyActionA{});
  EXPECT_EQ(ServerFixture::Only<MsgInventorySlotSet>(f.Heard(ana)).at(0).Amount, 4);
  EXPECT_EQ(ServerFixture::Only<MsgGroundObjectClear>(f.Heard(bea)).size(), 1u);
  // Slots outside the inventory are ignored.
  for (uint8_t bad : {uint8_t(0), uint8_t(26), uint8_t(255)}) {
    f.Say(ana, ClientUseItem{.Slot = bad});
    f.Say(ana, ClientEquipItem{.Slot = bad});
  }
  EXPECT_TRUE(ServerFixture::Only<MsgInventorySlotSet>(f.Heard(ana)).empty());
}

TEST(ServerWorld, ACreatureHitUntilDeadGivesExperienceAndDropsGold) {
  ServerFixture f;
  // Dozens of requests are sent with no time passing, so the per-second message limit is raised
  // for this test.
  f.Start(server::ServerLimits{.MaxMessagesPerSecond = 1000});
  const int ana = f.NewPlayer("ana", "Ana");
  f.Heard(ana);
  f.Advance(10);  // creatures appear: the town's people near the start are seen
  EXPECT_FALSE(ServerFixture::Only<MsgCharacterCreate>(f.Heard(ana)).empty());
  // To the rat's home at 20,80, stopping east of it; no time passes, so it stays.
  for (int i = 0; i < 29; ++i) f.Say(ana, ClientWalk{.Heading = 4});
  for (int i = 0; i < 27; ++i) f.Say(ana, ClientWalk{.Heading = 3});
  f.Say(ana, ClientTurn{.Heading = 4});
  const auto seen = ServerFixture::Only<MsgCharacterCreate>(f.Heard(ana));
  const auto rat = std::find_if(seen.begin(), seen.end(), [](const auto& m) { return m.X == 20 && m.Y == 80; });
  ASSERT_NE(rat, seen.end());
  // A magic dart first: the client arms the target after the cast, then clicks the rat.
  f.Say(ana, ClientCombatModeToggle{});
  // The cast from spell slot 1 is followed by the skill use that asks the client for a target with
  // action 1. The click on 20,80 with that action completes the spell, which costs mana and shows
  // its words.
  f.Say(ana, ClientCastSpell{.SpellSlot = 1});
  f.Say(ana, ClientSkillUse{.Skill = 1});
  const auto armed = ServerFixture::Only<MsgSkillTargetRequest>(f.Heard(ana));
  ASSERT_EQ(armed.size(), 1u);
  EXPECT_EQ(armed[0].Action, 1);
  f.Say(ana, ClientTargetClick{.X = 20, .Y = 80, .PendingAction = 1});
  Messages fight = f.Heard(ana);
  ASSERT_EQ(ServerFixture::Only<MsgSetMana>(fight).size(), 1u);
  ASSERT_EQ(ServerFixture::Only<MsgPalabrasMagicas>(fight).size(), 1u);
  // Up to forty melee attacks follow, and every reply is appended so the checks below see the
  // whole fight.
  for (int i = 0; i < 40; ++i) {
    f.Say(ana, ClientAttack{});
    const Messages heard = f.Heard(ana);
    fight.insert(fight.end(), heard.begin(), heard.end());
  }
  const auto damage = ServerFixture::Only<MsgDamageNumber>(fight);
  ASSERT_FALSE(damage.empty());
  EXPECT_EQ(damage[0].X, 20);
  const auto erased = ServerFixture::Only<MsgCharacterErase>(fight);
  // The rat is erased once and its gold lies on its column 20; the kill gave experience, and
  // combat mode is still on.
  ASSERT_EQ(erased.size(), 1u);
  EXPECT_EQ(erased[0].CharIndex, rat->CharIndex);
  const auto gold = ServerFixture::Only<MsgGroundObjectPut>(fight);
  ASSERT_EQ(gold.size(), 1u);
  EXPECT_EQ(gold[0].X, 20);
  EXPECT_GT(ServerFixture::Only<MsgUpdateUserStats>(fight).at(0).ExpNow, 0);
  EXPECT_TRUE(ServerFixture::Only<MsgUpdateUserStats>(fight).at(0).UserCombatMode);
  // Stepping west onto 20,80 and using the pick-up key gathers the dropped gold, raising it above
  // the starting 100.
  f.Say(ana, ClientWalk{.Heading = 4});
  f.Say(ana, ClientKeyActionA{});
  EXPECT_GT(ServerFixture::Only<MsgSetGold>(f.Heard(ana)).at(0).Gold, 100);
  // 300 × 100 units pass with nothing checked, only letting the server run through the rat's
  // return.
  for (int i = 0; i < 300; ++i) f.Advance(100);  // the rat comes back; time passes calmly
}

TEST(ServerWorld, BittenToDeathAGhostWalksToThePriestAndIsResurrected) {
  ServerFixture f;
  // The long walks send well over a hundred steps with no time passing, so the limit is set very
  // high.
  f.Start(server::ServerLimits{.MaxMessagesPerSecond = 100000});
  const int ana = f.NewPlayer("ana", "Ana");
  const int16_t self = OwnIndex(f.Heard(ana));
  f.Advance(10);
  auto walk = [&](uint8_t heading, int steps) {
    for (int i = 0; i < steps; ++i) f.Say(ana, ClientWalk{.Heading = heading});
  };
  // East to the forest (100,50 leads to 2,50), then towards the wolves' den around 40,62.
  walk(2, 49);
  walk(1, 3);
  walk(2, 1);
  walk(2, 36);
  // 49 east, 3 north and 1 east cross from 99,50 to 2,50 on the forest map; 36 east and 8 south
  // then stop at 38,58 near the den.
  walk(3, 8);
  f.Heard(ana);
  bool dead = false;
  // Time passes in steps of 100, at most 1200 of them, until a health message reports 0.
  for (int i = 0; i < 1200 && !dead; ++i) {
    f.Advance(100);
    for (const auto& h : ServerFixture::Only<MsgSetHealth>(f.Heard(ana))) dead |= h.Value == 0;
  }
  ASSERT_TRUE(dead);
  // Back to town as a ghost, to the priest at 50,22.
  f.Say(ana, ClientResucitar{});
  EXPECT_TRUE(ServerFixture::Only<MsgCharacterLook>(f.Heard(ana)).empty()) << "too far from the priest";
  // 8 north and 36 west lead back to 2,50. One more step west onto 1,50 returns to town at 99,50,
  // and 49 west and 27 north reach 50,23, beside the priest.
  walk(1, 8);
  walk(4, 36);
  walk(4, 1);  // onto 1,50: back to town at 99,50
  walk(4, 49);
  walk(1, 27);
  const Messages back = f.Heard(ana);
  ASSERT_FALSE(ServerFixture::Only<MsgMapSwitch>(back).empty());
  EXPECT_EQ(ServerFixture::Only<MsgMapSwitch>(back).back().Map, 1);
  f.Say(ana, ClientResucitar{});
  const auto looks = ServerFixture::Only<MsgCharacterLook>(f.Heard(ana));
  ASSERT_EQ(looks.size(), 1u);
  EXPECT_EQ(looks[0].CharIndex, self);
  // Resurrection sends one look for Ana herself, with a body other than the ghost's.
  EXPECT_NE(looks[0].Body, data::kBodyGhost);
}

}  // namespace
}  // namespace kal::test
