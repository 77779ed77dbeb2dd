/*
 * Each struct below declares one server message as an id and a Visit that names its fields in wire
 * order, and that one Visit both reads and writes the message. Some layouts depend on earlier
 * fields. MsgProfileWindow sends its profile only when Kind is 1. MsgQuestNames sends Names only
 * when Count is above zero. MsgQuestText sends each creature's Killed only while InProgress is
 * non-zero. Fixed arrays are visited element by element, so all their entries travel whatever the
 * number in use.
 */
#pragma once
// Server messages of the guild, character, party, quest, ranking, profile, travel and
// trainer windows, and the forum post the client reads without showing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/server_empty_message.h"

namespace kal {

struct MsgClanListWindow {
  static constexpr uint8_t kId = 51;
  std::string Guilds;
  template <class V> void Visit(V& v) { v(Guilds); }
};

struct MsgClanLeaderWindow {
  static constexpr uint8_t kId = 89;
  std::string Guilds, Members, News, Requests;
  template <class V> void Visit(V& v) { v(Guilds); v(Members); v(News); v(Requests); }
};

struct MsgClanMemberWindow {
  static constexpr uint8_t kId = 90;
  std::string Guilds, Members;
  template <class V> void Visit(V& v) { v(Guilds); v(Members); }
};

// The Visit order is the wire order, not the declaration order; here they agree, and moving a
// Visit call changes the layout for the reader and the writer alike.
struct MsgClanDetails {
  static constexpr uint8_t kId = 91;
  std::string Name, Founder, Created, Leader, Web;
  int16_t Members{};
  bool ElectionsOpen{};
  std::string Alignment;
  int16_t Enemies{}, Allies{};
  std::string AntiFaction, Codex, Description;
  template <class V> void Visit(V& v) {
    v(Name); v(Founder); v(Created); v(Leader); v(Web); v(Members); v(ElectionsOpen);
    v(Alignment); v(Enemies); v(Allies); v(AntiFaction); v(Codex); v(Description);
  }
};

struct MsgClanNewsWindow {
  static constexpr uint8_t kId = 84;
  std::string News, AtWar, Allied;
  template <class V> void Visit(V& v) { v(News); v(AtWar); v(Allied); }
};

struct MsgPeaceOfferList {
  static constexpr uint8_t kId = 86;
  std::string Guilds;
  template <class V> void Visit(V& v) { v(Guilds); }
};

struct MsgAllianceOfferList {
  static constexpr uint8_t kId = 87;
  std::string Guilds;
  template <class V> void Visit(V& v) { v(Guilds); }
};

KAL_EMPTY_SERVER_MESSAGE(ClanFoundationWindow, 92)
KAL_EMPTY_SERVER_MESSAGE(ClanFoundationWindowPlain, 112)

struct MsgRequestTextSet {
  static constexpr uint8_t kId = 85;
  std::string Text;
  template <class V> void Visit(V& v) { v(Text); }
};

struct MsgRequestWindow {
  static constexpr uint8_t kId = 94;
  std::string Text;
  template <class V> void Visit(V& v) { v(Text); }
};

struct MsgCharacterSheet {
  static constexpr uint8_t kId = 88;
  std::string Name;
  uint8_t Race{}, Class{}, Gender{}, Level{};
  int32_t Gold{}, BankGold{}, Reputation{};
  std::string PastRequests, CurrentGuild, PastGuilds;
  bool RoyalArmy{}, DarkLegion{};
  int32_t CitizensKilled{}, CriminalsKilled{};
  template <class V> void Visit(V& v) {
    v(Name); v(Race); v(Class); v(Gender); v(Level); v(Gold); v(BankGold); v(Reputation);
    v(PastRequests); v(CurrentGuild); v(PastGuilds); v(RoyalArmy); v(DarkLegion);
    v(CitizensKilled); v(CriminalsKilled);
  }
};

// A kind-1 profile carries this many achievement bytes after Level, so changing it changes the
// length every reader expects.
inline constexpr int kAchievementCount = 24;

// Only kind 1 carries a profile; other kinds are the kind byte alone.
struct MsgProfileWindow {
  static constexpr uint8_t kId = 129;
  uint8_t Kind{};
  std::string NameAndClan;  // "-"-separated
  uint8_t Class{}, Race{}, Level{};
  std::array<uint8_t, kAchievementCount> Achievements{};
  template <class V> void Visit(V& v) {
    v(Kind);
    // Every kind except 1 ends here, at two bytes with the id. A kind-1 profile with NameAndClan
    // "Ab-C" takes 1 id + 1 kind + 2 prefix + 4 characters + 3 bytes + 24 achievements = 35 bytes.
    if (Kind != 1) return;
    v(NameAndClan); v(Class); v(Race); v(Level);
    // The loop binds by reference so that the reader fills the array in place; all 24 entries
    // travel.
    for (uint8_t& a : Achievements) v(a);
  }
};

struct PartyMember {
  std::string Name;
  uint8_t ExperienceShare{}, GoldShare{};
};

struct MsgPartyMembers {
  static constexpr uint8_t kId = 135;
  // All five entries are written and read whatever the party size, each as a name followed by its
  // two share bytes.
  std::array<PartyMember, 5> Members{};
  // The four flags follow all five members.
  std::array<bool, 4> Bonuses{};
  template <class V> void Visit(V& v) {
    for (PartyMember& m : Members) { v(m.Name); v(m.ExperienceShare); v(m.GoldShare); }
    for (bool& b : Bonuses) v(b);
  }
};

struct MsgPartyRequests {
  static constexpr uint8_t kId = 136;
  // All ten names travel every time.
  std::array<std::string, 10> Names{};
  template <class V> void Visit(V& v) { for (std::string& n : Names) v(n); }
};

struct MsgPartyTotals {
  static constexpr uint8_t kId = 137;
  int32_t Experience{}, Gold{};
  template <class V> void Visit(V& v) { v(Experience); v(Gold); }
};

struct MsgQuestNames {
  static constexpr uint8_t kId = 124;
  uint8_t Count{};
  std::string Names;  // "-"-separated, present only when Count > 0
  template <class V> void Visit(V& v) {
    v(Count);
    // Count only decides whether Names follows, and Names is one "-"-separated string rather than
    // Count strings. With Count 0 the message is two bytes.
    if (Count > 0) v(Names);
  }
};

struct QuestCreature {
  int16_t Amount{};
  std::string Name;
  int16_t Killed{};  // travels only while the quest is in progress
};

struct QuestObject {
  int16_t Amount{};
  std::string Name;
};

struct MsgQuestText {
  static constexpr uint8_t kId = 123;
  // This field must be visited before the creature list, because each creature entry's layout
  // depends on it.
  uint8_t InProgress{};
  std::string Name, Details;
  uint8_t RequiredLevel{};
  uint8_t CreatureCount{};
  std::vector<QuestCreature> Creatures;
  uint8_t ObjectCount{};
  std::vector<QuestObject> Objects;
  int32_t Gold{}, Experience{};
  uint8_t RewardCount{};
  std::vector<QuestObject> Rewards;
  template <class V> void Visit(V& v) {
    v(InProgress); v(Name); v(Details); v(RequiredLevel);
    v(CreatureCount);
    // CreatureCount is a byte, so it never exceeds the cap of 255 and the reader keeps every
    // entry. The writer resizes Creatures to CreatureCount, so the count must be set to match the
    // vector before encoding.
    v.List(Creatures, CreatureCount, 255, [&](QuestCreature& c) {
      v(c.Amount); v(c.Name);
      // With InProgress set, a creature named "Orc" takes 2 + 2 + 3 + 2 = 9 bytes; without it, 7.
      if (InProgress != 0) v(c.Killed);
    });
    v(ObjectCount);
    v.List(Objects, ObjectCount, 255, [&](QuestObject& o) { v(o.Amount); v(o.Name); });
    v(Gold); v(Experience);
    v(RewardCount);
    // Rewards use the same amount-and-name entry as Objects.
    v.List(Rewards, RewardCount, 255, [&](QuestObject& o) { v(o.Amount); v(o.Name); });
  }
};

struct MsgRankingWindow {
  static constexpr uint8_t kId = 122;
  std::string Names, Values;  // "-"-separated
  template <class V> void Visit(V& v) { v(Names); v(Values); }
};

struct MsgHeadChangeWindow {
  static constexpr uint8_t kId = 128;
  uint8_t Gender{}, Race{};
  template <class V> void Visit(V& v) { v(Gender); v(Race); }
};

KAL_EMPTY_SERVER_MESSAGE(TravelWindow, 125)

struct MsgTrainerCreatures {
  static constexpr uint8_t kId = 83;
  std::string Creatures;
  template <class V> void Visit(V& v) { v(Creatures); }
};

struct MsgForumPostAdd {
  static constexpr uint8_t kId = 75;
  uint8_t ForumType{};
  std::string Title, Author, Text;
  template <class V> void Visit(V& v) { v(ForumType); v(Title); v(Author); v(Text); }
};

}  // namespace kal
