// Staff commands (message 92) and the players' help requests. Only characters given a
// staff rank (`kalvoria-server --grant`) may send staff commands; anyone else is refused
// and the attempt logged. The demo answers the commands its panels need and says so for
// the rest.
#include <algorithm>
#include <string>

#include "core/text_encoding.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_rest_staff.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_staff.h"
#include "server/character_rules.h"
#include "server/decode_whole.h"
#include "server/game_server.h"
#include "server/item_rules.h"
#include "server/server_log.h"

namespace kal::server {

namespace {

// Font numbers passed with console and short messages. Info is used for notices, and staff for
// lines that come from a staff member.
constexpr uint8_t kFontInfo = 7, kFontStaff = 5;
// Numbers of predefined short messages the client shows: one for being jailed and one for a name
// that is not online.
constexpr int16_t kShortMsjJailedBy = 20, kShortMsjNotOnline = 21;

// A help request as staff see it: nine characters, the name, a dash, then the place.
std::string HelpEntry(const std::string& name, int16_t map, int x, int y) {
  // For example, the name Ana on map 3 at (40, 52) gives "Consulta Ana-Mapa 3 (40, 52)".
  return "Consulta " + name + "-Mapa " + std::to_string(map) + " (" + std::to_string(x) + ", " + std::to_string(y) +
         ")";
}

// Reply sent whenever a named player cannot be found or has no client.
MsgShortMsj NotOnline() {
  MsgShortMsj m;
  m.Number = kShortMsjNotOnline;
  m.Font = kFontInfo;
  return m;
}

// The match ignores case and may fall anywhere in the text. An empty fragment matches every name.
bool Contains(std::string_view text, const std::string& fragment) {
  return LowerCase(text).find(LowerCase(fragment)) != std::string::npos;
}

// The creatures a staff member may summon, in the order of the list he is sent.
std::vector<const data::DemoNpc*> SummonableCreatures() {
  // Only hostile creatures are listed. The staff member's pick is a 1-based place in this same
  // list, so the list and SummonCreature must keep the same order.
  std::vector<const data::DemoNpc*> out;
  for (const data::DemoNpc& n : data::kDemoNpcs)
    if (n.hostile) out.push_back(&n);
  return out;
}

}  // namespace

// Only players can be staff, and only with a rank of 1 or more.
bool GameServer::IsStaff(const Actor& a) { return a.IsPlayer() && a.Record.StaffRank >= 1; }

// The lookup ignores case, scans every actor and returns the first player whose name matches.
GameServer::Actor* GameServer::PlayerNamed(const std::string& name) {
  const std::string key = LowerCase(name);
  for (auto& [index, a] : actors_)
    if (a.IsPlayer() && LowerCase(a.Name) == key) return &a;
  return nullptr;
}

void GameServer::AskForHelp(Client& c) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  const std::string entry = HelpEntry(a->Name, a->Map, a->X, a->Y);
  // Each player keeps at most one pending request. An earlier one with exactly the same name is
  // dropped, and the new one goes to the end of the queue.
  helpRequests_.erase(std::remove_if(helpRequests_.begin(), helpRequests_.end(),
                                     [&](const HelpRequest& r) { return r.Name == a->Name; }),
                      helpRequests_.end());
  helpRequests_.push_back({a->Name, entry});
  SendConsole(c, "Tu consulta fue enviada a los GMs. Aguarda a ser atendido.", kFontInfo);
  // Only the new entry is pushed, and only to staff who are online at that moment. Staff who join
  // later see it through SendHelpRequests.
  for (auto& [conn, other] : clients_) {
    Actor* staff = PlayerOf(other);
    if (staff && IsStaff(*staff)) Send(other, MsgHelpRequestsWindow{.Requests = entry});
  }
}

void GameServer::StaffCommand(Client& c, const uint8_t* data, size_t size) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  // The subcommand is the second byte. A message one byte long reads as 0.
  const uint8_t sub = size > 1 ? data[1] : 0;
  // The staff check comes before any decoding, so a refused command is only logged and answered.
  if (!IsStaff(*a)) {
    ServerLog() << "conexión " << c.Id << " (" << a->Name << "): comando de staff " << int(sub) << " rechazado\n";
    return SendConsole(c, "No tienes permiso para usar comandos de GM.", kFontInfo);
  }
  // Every accepted staff command is logged with the staff member's name before it is run.
  ServerLog() << "staff " << a->Name << ": comando " << int(sub) << "\n";
  switch (sub) {
    case StaffPanelGM::kSub: return Send(c, MsgStaffPanelWindow{});
    case StaffPlayerNamesRequest::kSub: return SendPlayerNames(c);
    case StaffShowSos::kSub: return SendHelpRequests(c);
    case StaffSosRemove::kSub: return RemoveHelpRequest(DecodeWhole<StaffSosRemove>(data, size).UserName);
    case StaffIrA::kSub: return GoToPlayer(c, *a, DecodeWhole<StaffIrA>(data, size).UserName);
    case StaffSum::kSub: return BringPlayer(c, *a, DecodeWhole<StaffSum>(data, size).UserName);
    case StaffTelep::kSub: return Teleport(c, *a, DecodeWhole<StaffTelep>(data, size));
    case StaffBuscador::kSub: return Send(c, MsgSearchWindow{});
    case StaffSearchNpc::kSub: return SearchCreatures(c, DecodeWhole<StaffSearchNpc>(data, size).Fragment);
    case StaffSearchObj::kSub: return SearchObjects(c, DecodeWhole<StaffSearchObj>(data, size).Fragment);
    case StaffCC::kSub: return SendSummonList(c);
    case StaffSummonPick::kSub: return SummonCreature(c, *a, DecodeWhole<StaffSummonPick>(data, size).Creature);
    case StaffSeguimiento::kSub: return Follow(c, DecodeWhole<StaffSeguimiento>(data, size).UserName);
    case StaffCarcel::kSub: {
      const auto m = DecodeWhole<StaffCarcel>(data, size);
      return Jail(c, *a, m.UserName, m.Minutes);
    }
    case StaffAdvertencia::kSub: {
      const auto m = DecodeWhole<StaffAdvertencia>(data, size);
      return Warn(c, *a, m.UserName, m.Reason);
    }
    // Subcommands not listed above get a console reply and change nothing.
    default: return SendConsole(c, "Ese comando no está disponible en este servidor.", kFontInfo);
  }
}

void GameServer::SendPlayerNames(Client& c) {
  std::string names;
  for (const auto& [index, a] : actors_) {
    if (!a.IsPlayer()) continue;
    // Names are separated by NUL characters, with none before the first or after the last.
    if (!names.empty()) names += '\0';
    names += a.Name;
  }
  Send(c, MsgPlayerNameList{.Names = names});
}

void GameServer::SendHelpRequests(Client& c) {
  // With no pending requests, the window is not opened and a console line answers instead.
  if (helpRequests_.empty()) return SendConsole(c, "No hay consultas pendientes.", kFontInfo);
  std::string all;
  for (const HelpRequest& r : helpRequests_) {
    if (!all.empty()) all += '\0';
    all += r.Entry;
  }
  Send(c, MsgHelpRequestsWindow{.Requests = all});
}

// Unlike the replacement in AskForHelp, this match ignores case.
void GameServer::RemoveHelpRequest(const std::string& name) {
  const std::string key = LowerCase(name);
  helpRequests_.erase(std::remove_if(helpRequests_.begin(), helpRequests_.end(),
                                     [&](const HelpRequest& r) { return LowerCase(r.Name) == key; }),
                      helpRequests_.end());
}

void GameServer::GoToPlayer(Client& c, Actor& staff, const std::string& name) {
  Actor* target = PlayerNamed(name);
  if (!target) return Send(c, NotOnline());
  // The staff member lands one tile below the player, capped at row 100, so a player on row 100
  // shares the staff member's tile.
  ChangeMap(c, staff, target->Map, target->X, uint8_t(std::min(target->Y + 1, 100)));
}

void GameServer::BringPlayer(Client& c, Actor& staff, const std::string& name) {
  Actor* target = PlayerNamed(name);
  if (!target) return Send(c, NotOnline());
  Client* theirs = ClientOf(target->Conn);
  // A staff member who names himself is neither moved nor told anything.
  if (!theirs || target == &staff) return;
  ChangeMap(*theirs, *target, staff.Map, staff.X, uint8_t(std::min(staff.Y + 1, 100)));
  SendConsole(*theirs, staff.Name + " te ha traído.", kFontStaff);
}

void GameServer::Teleport(Client& c, Actor& staff, const StaffTelep& m) {
  // The name "YO" always means the staff member himself, whatever players are online.
  Actor* target = m.UserName == "YO" ? &staff : PlayerNamed(m.UserName);
  if (!target) return Send(c, NotOnline());
  // The destination map must exist, and both coordinates must lie in 1 to 100.
  if (!maps_.Find(m.Map) || m.X < 1 || m.X > 100 || m.Y < 1 || m.Y > 100)
    return SendConsole(c, "Posición inválida.", kFontInfo);
  Client* theirs = ClientOf(target->Conn);
  // A target whose client cannot be found is not moved, and no reply is sent.
  if (theirs) ChangeMap(*theirs, *target, m.Map, m.X, m.Y);
}

void GameServer::SearchCreatures(Client& c, const std::string& fragment) {
  bool found = false;
  for (const data::DemoNpc& n : data::kDemoNpcs) {
    if (!Contains(n.name, fragment)) continue;
    found = true;
    // Each match is sent as its own result, so the client gets one message per creature found.
    Send(c, MsgSearchResult{.Number = n.number, .IsObject = false,
                            .Text = std::to_string(n.number) + " - " + std::string(n.name)});
  }
  // When nothing matches, a single result with number 0 carries the message.
  if (!found) Send(c, MsgSearchResult{.Number = 0, .IsObject = false, .Text = "No hay criaturas con ese nombre."});
}

void GameServer::SearchObjects(Client& c, const std::string& fragment) {
  bool found = false;
  for (const data::DemoObject& o : data::kDemoObjects) {
    if (!Contains(o.name, fragment)) continue;
    found = true;
    Send(c, MsgSearchResult{.Number = o.number, .IsObject = true,
                            .Text = std::to_string(o.number) + " - " + std::string(o.name)});
  }
  if (!found) Send(c, MsgSearchResult{.Number = 0, .IsObject = true, .Text = "No hay objetos con ese nombre."});
}

void GameServer::SendSummonList(Client& c) {
  std::string names;
  for (const data::DemoNpc* n : SummonableCreatures()) {
    if (!names.empty()) names += '\0';
    names += n->name;
  }
  Send(c, MsgSummonList{.Creatures = names});
}

void GameServer::SummonCreature(Client& c, Actor& staff, int16_t place) {
  const std::vector<const data::DemoNpc*> list = SummonableCreatures();
  // The place counts from 1 in the SummonableCreatures list.
  if (place < 1 || size_t(place) > list.size()) return SendConsole(c, "Criatura inválida.", kFontInfo);
  const data::DemoNpc& npc = *list[size_t(place - 1)];
  // SummonBeside decides where the creature appears. If it fails, only a console message is sent.
  if (!SummonBeside(npc.number, staff.Map, staff.X, staff.Y))
    return SendConsole(c, "No hay lugar para invocar la criatura.", kFontInfo);
  SendConsole(c, "Has invocado: " + std::string(npc.name) + ".", kFontInfo);
}

void GameServer::Follow(Client& c, const std::string& name) {
  // The name "1" closes the follow panel, and no player is looked up.
  if (name == "1") return Send(c, MsgFollowPanelToggle{.Open = false});
  Actor* target = PlayerNamed(name);
  if (!target) return Send(c, NotOnline());
  Send(c, MsgFollowPanelToggle{.Open = true});
  // The panel gets the target's health and maximum health, then mana and maximum mana, as they are
  // when the command arrives.
  Send(c, MsgFollowPanelStats{.First = target->Health, .Second = target->MaxHealth, .Third = target->Record.Mana,
                              .Fourth = MaxMana(target->Record)});
}

// The target is told who jailed him and for how many minutes, and the staff member gets a
// confirmation. Nothing else is changed here.
void GameServer::Jail(Client& c, Actor& staff, const std::string& name, uint8_t minutes) {
  Actor* target = PlayerNamed(name);
  Client* theirs = target ? ClientOf(target->Conn) : nullptr;
  if (!theirs) return Send(c, NotOnline());
  Send(*theirs, MsgShortMsj{.Number = kShortMsjJailedBy, .Font = kFontInfo, .Count = minutes, .Name = staff.Name});
  SendConsole(c, target->Name + " ha sido encarcelado por " + std::to_string(minutes) + " minutos.", kFontInfo);
}

void GameServer::Warn(Client& c, Actor& staff, const std::string& name, const std::string& reason) {
  Actor* target = PlayerNamed(name);
  Client* theirs = target ? ClientOf(target->Conn) : nullptr;
  if (!theirs) return Send(c, NotOnline());
  SendConsole(*theirs, "Has sido advertido por " + staff.Name + ": " + reason, kFontStaff);
  SendConsole(c, target->Name + " ha sido advertido.", kFontInfo);
}

}  // namespace kal::server
