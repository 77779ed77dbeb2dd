// Parties: the party icon founds one (or shows it), the F3 key asks to join the nearest
// leader, the leader answers, sets the shares and everybody can leave. A member's kill
// gives each member the share of its experience the leader set.
#include <algorithm>
#include <numeric>
#include <string>

#include "net/messages/server_rest_social.h"
#include "server/game_server.h"
#include "tools/data/demo_world_table.h"

namespace kal::server {
namespace {

// Matches the five entries of the share arrays and of MsgPartyMembers.
constexpr size_t kPartySize = 5;
// A leader's request list holds at most this many names.
constexpr size_t kRequestSlots = 10;
// Tiles on each axis within which a leader can be asked.
constexpr int kJoinRange = 10;

// Even shares that add up to 100, the remainder on the first members.
std::array<uint8_t, 5> EvenShares(size_t members) {
  std::array<uint8_t, 5> shares{};
  // Integer division plus the remainder handed out one point each. For example, 3 members give 33
  // each plus 1 for the first: {34,33,33,0,0}. With 0 members the loop never runs and every share
  // is 0.
  for (size_t i = 0; i < members; ++i) shares[i] = uint8_t(100 / members + (i < 100 % members ? 1 : 0));
  return shares;
}

bool ValidShares(const std::array<uint8_t, 5>& shares, size_t members) {
  for (size_t i = members; i < shares.size(); ++i)
    if (shares[i] != 0) return false;
  // accumulate starts from int 0, so the uint8_t shares are summed without wrapping. For example,
  // {50,50,0,0,0} is valid for 2 members but not for 1.
  return std::accumulate(shares.begin(), shares.end(), 0) == 100;
}

}  // namespace

// Parties are keyed by their leader's actor index, and PartyLeader 0 means no party.
GameServer::Party* GameServer::PartyOf(const Actor& a) {
  auto it = parties_.find(a.PartyLeader);
  return a.PartyLeader == 0 || it == parties_.end() ? nullptr : &it->second;
}

void GameServer::SendPartyMembers(const Party& p) {
  MsgPartyMembers m;
  for (size_t i = 0; i < kPartySize; ++i) {
    const Actor* member = i < p.Members.size() ? FindActor(p.Members[i]) : nullptr;
    // Slots past the member count, or members no longer found, are sent with an empty name.
    m.Members[i] = {member ? member->Name : "", p.Exp[i], p.Gold[i]};
  }
  // Only members that are players with a connected client receive the list.
  for (int16_t index : p.Members)
    if (Actor* member = FindActor(index); member && member->IsPlayer())
      if (Client* c = ClientOf(member->Conn)) Send(*c, m);
}

void GameServer::PartyAction(Client& c, uint8_t action) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  Party* p = PartyOf(*a);
  // Action 1 founds or shows the party, 2 shows the leader's pending requests, 3 shows the totals,
  // 4 leaves and 5 asks to join.
  switch (action) {
    case 1:
      if (!p) {
        // A leader is an actor whose PartyLeader equals its own Index, which is how AskToJoin and
        // the leader-only handlers recognise one.
        a->PartyLeader = a->Index;
        p = &parties_[a->Index];
        *p = Party{};
        p->Members = {a->Index};
        p->Exp = p->Gold = EvenShares(1);
        SendConsole(c, "Has formado un grupo.", 1);
      }
      return SendPartyMembers(*p);
    case 2:
      if (p && a->PartyLeader == a->Index) {
        MsgPartyRequests m;
        // Bounded by both the message's name slots and the number of requests.
        for (size_t i = 0; i < m.Names.size() && i < p->Requests.size(); ++i) m.Names[i] = p->Requests[i];
        Send(c, m);
      }
      return;
    case 3:
      if (p) Send(c, MsgPartyTotals{.Experience = p->ExpGained, .Gold = p->GoldGained});
      return;
    case 4: return LeaveParty(*a);
    case 5: return AskToJoin(c, *a);
    default: return;
  }
}

void GameServer::AskToJoin(Client& c, Actor& a) {
  if (PartyOf(a)) return SendConsole(c, "Ya perteneces a un grupo.", 1);
  Actor* leader = nullptr;
  for (auto& [index, other] : actors_) {
    // Candidates are other players on the same map who lead a party.
    if (!other.IsPlayer() || other.Index == a.Index || other.PartyLeader != other.Index || other.Map != a.Map) continue;
    // When several leaders are in range, the last one met in actors_ order is chosen.
    if (std::abs(other.X - a.X) <= kJoinRange && std::abs(other.Y - a.Y) <= kJoinRange) leader = &other;
  }
  Party* p = leader ? PartyOf(*leader) : nullptr;
  if (!p) return SendConsole(c, "No hay ningún líder de grupo cerca.", 1);
  // A repeated name is not added twice, and a full list takes no more names. The asking player
  // gets the same confirmation either way.
  if (std::find(p->Requests.begin(), p->Requests.end(), a.Name) == p->Requests.end() && p->Requests.size() < kRequestSlots)
    p->Requests.push_back(a.Name);
  SendConsole(c, "Has pedido entrar al grupo de " + leader->Name + ".", 1);
  if (Client* lc = ClientOf(leader->Conn)) SendConsole(*lc, a.Name + " quiere entrar a tu grupo.", 1);
}

void GameServer::PartyAnswer(Client& c, uint8_t answer, const std::string& name) {
  Actor* a = PlayerOf(c);
  Party* p = a ? PartyOf(*a) : nullptr;
  if (!p || a->PartyLeader != a->Index) return;
  // Answering only works on a pending request. The request is removed whether the answer accepts
  // or not.
  auto request = std::find(p->Requests.begin(), p->Requests.end(), name);
  if (request == p->Requests.end()) return;
  p->Requests.erase(request);
  Actor* joining = nullptr;
  for (auto& [index, other] : actors_)
    if (other.IsPlayer() && other.Name == name) joining = &other;
  // The join needs answer 1, a player with that name, no current party for them and fewer than
  // five members.
  if (answer != 1 || !joining || PartyOf(*joining) || p->Members.size() >= kPartySize) return;
  joining->PartyLeader = a->Index;
  p->Members.push_back(joining->Index);
  // Each join resets both share arrays to even, dropping any shares the leader had set.
  p->Exp = p->Gold = EvenShares(p->Members.size());
  if (Client* jc = ClientOf(joining->Conn)) SendConsole(*jc, "Has entrado al grupo de " + a->Name + ".", 1);
  SendPartyMembers(*p);
}

void GameServer::SetPartyShares(Client& c, const std::array<uint8_t, 5>& exp, const std::array<uint8_t, 5>& gold) {
  Actor* a = PlayerOf(c);
  Party* p = a ? PartyOf(*a) : nullptr;
  if (!p || a->PartyLeader != a->Index) return;
  // Both arrays must cover only the current members and total exactly 100.
  if (!ValidShares(exp, p->Members.size()) || !ValidShares(gold, p->Members.size()))
    return SendConsole(c, "Los porcentajes deben sumar 100 entre los miembros del grupo.", 1);
  p->Exp = exp;
  p->Gold = gold;
  SendConsole(c, "Porcentajes guardados.", 1);
  SendPartyMembers(*p);
}

void GameServer::LeaveParty(Actor& a) {
  Party* p = PartyOf(a);
  if (!p) return;
  // Saved before the loop clears PartyLeader on every leaving actor, including `a`.
  const int16_t leader = a.PartyLeader;
  // A leader leaving takes the whole party with it. The member list is copied because erasing the
  // entry destroys `p`.
  std::vector<int16_t> leaving = leader == a.Index ? p->Members : std::vector<int16_t>{a.Index};
  for (int16_t index : leaving)
    if (Actor* member = FindActor(index)) {
      member->PartyLeader = 0;
      if (Client* mc = member->IsPlayer() ? ClientOf(member->Conn) : nullptr) SendConsole(*mc, "Has salido del grupo.", 1);
    }
  // The party is dissolved by erasing its entry. Its members were already cleared above.
  if (leader == a.Index) {
    parties_.erase(leader);
    return;
  }
  p->Members.erase(std::remove(p->Members.begin(), p->Members.end(), a.Index), p->Members.end());
  // Shares are reset to even for the members who remain.
  p->Exp = p->Gold = EvenShares(p->Members.size());
  SendPartyMembers(*p);
}

// Without a party the killer gets all the experience.
void GameServer::ShareKillExp(Actor& killer, int exp) {
  Party* p = PartyOf(killer);
  if (!p) return GainExp(killer, exp);
  // The party's running total records the full amount, before any shares are applied.
  p->ExpGained += exp;
  const std::vector<int16_t> members = p->Members;
  const std::array<uint8_t, 5> shares = p->Exp;
  // Share i belongs to Members[i], and integer division drops fractions. For example, 101 exp at
  // 34% gives 34.
  for (size_t i = 0; i < members.size(); ++i)
    if (Actor* member = FindActor(members[i]); member && shares[i] > 0) GainExp(*member, exp * shares[i] / 100);
}

}  // namespace kal::server
