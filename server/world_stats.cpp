// The character sheet's requests (attributes, skills, fame, kill counts) answered from the
// character record, and the free skill points: granted on level-up, spent by the sheet.
#include <algorithm>
#include <numeric>

#include "net/messages/server_player.h"
#include "protocol/messages/client_status.h"
#include "server/game_server.h"

namespace kal::server {

void GameServer::SendSkills(Client& c, const Actor& a) {
  MsgClassAndSkills skills{.Class = a.Record.Class};
  skills.Skills = a.Record.Skills;
  Send(c, skills);
}

void GameServer::SendAttributes(Client& c, const Actor& a) { Send(c, MsgAttributeValues{.Values = a.Record.Attributes}); }

// The demo keeps no crimes: every character is a citizen whose nobility grows with its level.
void GameServer::SendFame(Client& c, const Actor& a) {
  const int32_t noble = 30 * a.Record.Level, commoner = 30;
  Send(c, MsgReputationValues{.Values = {0, 0, 0, 0, noble, commoner, (noble + commoner) / 6}});
}

void GameServer::SendKillCounts(Client& c, const Actor& a) {
  Send(c, MsgKillCounts{.First = 0, .Second = 0, .Third = 0, .Fourth = 0, .Class = a.Record.Class, .Sixth = 0});
}

void GameServer::AnswerStatistics(Client& c, uint8_t request) {
  const Actor* a = PlayerOf(c);
  if (!a) return;
  switch (request) {
    case ClientSkillsRequest::kId: return SendSkills(c, *a);
    case ClientStatsRequestA::kId: return SendAttributes(c, *a);
    case ClientStatsRequestB::kId: return SendFame(c, *a);
    case ClientStatsRequestC::kId: return SendKillCounts(c, *a);
    default: return;
  }
}

// All or nothing: more points than are free, or a skill pushed past its maximum, changes
// nothing.
void GameServer::AssignSkillPoints(Client& c, const std::array<uint8_t, 22>& added) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  CharacterRecord& r = a->Record;
  const int spent = std::accumulate(added.begin(), added.end(), 0);
  if (spent == 0) return;
  bool fits = spent <= r.FreeSkillPoints;
  for (size_t i = 0; i < added.size() && fits; ++i) fits = r.Skills[i] + added[i] <= kMaxSkill;
  if (!fits) {
    SendConsole(c, "No tienes tantos puntos de habilidad libres.", 3);
    Send(c, MsgSkillPointsGranted{.Points = -1});  // the client's count starts again from 0
    if (r.FreeSkillPoints > 0) Send(c, MsgSkillPointsGranted{.Points = r.FreeSkillPoints});
    return SendSkills(c, *a);
  }
  for (size_t i = 0; i < added.size(); ++i) r.Skills[i] = uint8_t(r.Skills[i] + added[i]);
  r.FreeSkillPoints = int16_t(r.FreeSkillPoints - spent);
  store_.SaveCharacter(r);
  SendConsole(c, "Has asignado " + std::to_string(spent) + " puntos de habilidad.", 3);
}

void GameServer::GrantSkillPoints(Actor& a, int points) {
  CharacterRecord& r = a.Record;
  const int total = std::min<int>(kMaxFreeSkillPoints, r.FreeSkillPoints + points);
  const int granted = total - r.FreeSkillPoints;
  r.FreeSkillPoints = int16_t(total);
  if (Client* c = ClientOf(a.Conn); c && granted > 0) Send(*c, MsgSkillPointsGranted{.Points = int16_t(granted)});
}

}  // namespace kal::server
