// Quests of the demo data: "/QUEST" offers the next one, the offer is accepted, progress
// comes from kills, speech beside a creature and objects carried, and a finished quest pays
// its reward and leaves the list.
#include <algorithm>
#include <string>

#include "net/messages/server_player.h"
#include "net/messages/server_rest_social.h"
#include "server/game_server.h"
#include "tools/data/demo_world_table.h"

namespace kal::server {
namespace {

using data::DemoQuest;
using data::kDemoQuests;
using data::QuestGoal;

// Tiles on each axis within which a talk quest's creature counts as beside the player.
constexpr int kTalkRange = 3;

// Returns an empty name for a number missing from the demo table. ObjectName below does the same.
std::string NpcName(int16_t number) {
  for (const data::DemoNpc& n : data::kDemoNpcs)
    if (n.number == number) return std::string(n.name);
  return {};
}

std::string ObjectName(int16_t number) {
  for (const data::DemoObject& o : data::kDemoObjects)
    if (o.number == number) return std::string(o.name);
  return {};
}

// Sums the amounts of every slot holding the object.
int CountCarried(const CharacterRecord& r, int16_t object) {
  int n = 0;
  for (const InventorySlot& s : r.Inventory) n += s.Object == object ? s.Amount : 0;
  return n;
}

// Takes from slots in order until the amount is used up, clearing emptied slots. For example,
// slots holding 4 and 4, taking 6, leave the first empty and 2 in the second.
void TakeCarried(CharacterRecord& r, int16_t object, int amount) {
  for (InventorySlot& s : r.Inventory) {
    if (s.Object != object || amount <= 0) continue;
    const int taken = std::min<int>(s.Amount, amount);
    s.Amount = int16_t(s.Amount - taken);
    amount -= taken;
    if (s.Amount == 0) s = InventorySlot{};
  }
}

MsgQuestText QuestText(const DemoQuest& q, bool inProgress, int16_t done) {
  MsgQuestText m;
  m.InProgress = inProgress ? 1 : 0;
  m.Name = q.name;
  m.Details = q.details;
  m.RequiredLevel = q.level;
  m.Gold = q.gold;
  m.Experience = q.exp;
  // Kill quests list the creature with the progress so far, and fetch quests list the object. The
  // counts below follow from these vectors.
  if (q.goal == QuestGoal::Kill) m.Creatures.push_back({q.amount, NpcName(q.target), done});
  if (q.goal == QuestGoal::Fetch) m.Objects.push_back({q.amount, ObjectName(q.target)});
  if (q.rewardObject > 0) m.Rewards.push_back({q.rewardAmount, ObjectName(q.rewardObject)});
  m.CreatureCount = uint8_t(m.Creatures.size());
  m.ObjectCount = uint8_t(m.Objects.size());
  m.RewardCount = uint8_t(m.Rewards.size());
  return m;
}

// Quests are identified by their index in the demo quest table.
bool Taken(const std::vector<GameServer::QuestProgress>& quests, size_t quest) {
  return std::any_of(quests.begin(), quests.end(), [quest](const auto& p) { return p.Quest == quest; });
}

}  // namespace

void GameServer::OfferQuest(Client& c) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  // Offers the first quest in table order that is not finished, not taken and not above the
  // player's level. AcceptQuest reads the remembered offer.
  for (size_t i = 0; i < kDemoQuests.size(); ++i) {
    const bool finished = std::count(a->QuestsFinished.begin(), a->QuestsFinished.end(), i) > 0;
    if (finished || Taken(a->Quests, i) || kDemoQuests[i].level > a->Record.Level) continue;
    a->OfferedQuest = int(i);
    return Send(c, QuestText(kDemoQuests[i], false, 0));
  }
  SendConsole(c, "No hay misiones para ti por ahora.", 1);
}

void GameServer::AcceptQuest(Client& c) {
  Actor* a = PlayerOf(c);
  if (!a || a->OfferedQuest < 0) return;
  const size_t quest = size_t(a->OfferedQuest);
  // The offer is used up even when the quest turns out to be taken already.
  a->OfferedQuest = -1;
  if (Taken(a->Quests, quest)) return;
  a->Quests.push_back({quest, 0});
  SendConsole(c, "Has aceptado la misión " + std::string(kDemoQuests[quest].name) + ".", 1);
  // Checked at once, so a fetch quest whose objects are already carried completes on acceptance.
  CheckQuests(*a);
}

void GameServer::SendQuestList(Client& c) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  std::string names;
  // Names are joined with '-' in Quests order. That order is the 1-based position used by
  // SendQuestDetails and AbandonQuest.
  for (const QuestProgress& p : a->Quests) names += (names.empty() ? "" : "-") + std::string(kDemoQuests[p.Quest].name);
  Send(c, MsgQuestNames{.Count = uint8_t(a->Quests.size()), .Names = names});
}

void GameServer::SendQuestDetails(Client& c, uint8_t position) {
  Actor* a = PlayerOf(c);
  if (!a || position < 1 || position > a->Quests.size()) return;
  const QuestProgress& p = a->Quests[position - 1];
  Send(c, QuestText(kDemoQuests[p.Quest], true, p.Done));
}

void GameServer::AbandonQuest(Client& c, uint8_t position) {
  Actor* a = PlayerOf(c);
  if (!a || position < 1 || position > a->Quests.size()) return;
  const size_t quest = a->Quests[position - 1].Quest;
  // An abandoned quest is not marked finished, so OfferQuest can offer it again.
  a->Quests.erase(a->Quests.begin() + (position - 1));
  SendConsole(c, "Has abandonado la misión " + std::string(kDemoQuests[quest].name) + ".", 1);
  SendQuestList(c);
}

void GameServer::QuestKill(Actor& player, int16_t npc) {
  for (QuestProgress& p : player.Quests) {
    const DemoQuest& q = kDemoQuests[p.Quest];
    // Kill progress stops at the required amount.
    if (q.goal == QuestGoal::Kill && q.target == npc && p.Done < q.amount) ++p.Done;
  }
  CheckQuests(player);
}

void GameServer::QuestTalk(Actor& player) {
  for (QuestProgress& p : player.Quests) {
    const DemoQuest& q = kDemoQuests[p.Quest];
    if (q.goal != QuestGoal::Talk) continue;
    for (const auto& [index, other] : actors_) {
      // Any creature with the target number on the same map within 3 tiles on each axis completes
      // the goal at once.
      if (other.Npc == q.target && other.Map == player.Map && std::abs(other.X - player.X) <= kTalkRange &&
          std::abs(other.Y - player.Y) <= kTalkRange)
        p.Done = q.amount;
    }
  }
  CheckQuests(player);
}

void GameServer::CheckQuests(Actor& player) {
  Client* c = ClientOf(player.Conn);
  bool finishedAny = false;
  // `i` advances only for unmet quests, because erasing a met quest shifts the next one into
  // position `i`.
  for (size_t i = 0; i < player.Quests.size();) {
    const DemoQuest& q = kDemoQuests[player.Quests[i].Quest];
    // Fetch goals count the objects carried. Other goals compare the recorded progress.
    const bool met = q.goal == QuestGoal::Fetch ? CountCarried(player.Record, q.target) >= q.amount
                                                : player.Quests[i].Done >= q.amount;
    if (!met) {
      ++i;
      continue;
    }
    // A fetch quest consumes the required objects when it completes.
    if (q.goal == QuestGoal::Fetch) TakeCarried(player.Record, q.target, q.amount);
    player.QuestsFinished.push_back(player.Quests[i].Quest);
    player.Quests.erase(player.Quests.begin() + std::ptrdiff_t(i));
    player.Record.Gold += q.gold;
    if (q.rewardObject > 0) GiveItem(player, q.rewardObject, q.rewardAmount);
    if (c) SendConsole(*c, "¡Has completado la misión " + std::string(q.name) + "!", 7);
    GainExp(player, q.exp);
    finishedAny = true;
  }
  // Gold, the whole inventory and the quest list are resent once, after all completed quests are
  // handled, and only to a connected client.
  if (!finishedAny || !c) return;
  Send(*c, MsgSetGold{.Gold = player.Record.Gold});
  for (int slot = 1; slot <= kInventorySlots; ++slot) SendInventorySlot(*c, player, slot);
  SendQuestList(*c);
}

}  // namespace kal::server
