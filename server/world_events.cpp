// Staff-run events and bets: the tournament panel creates, lists, shows and closes events
// in five places, and the staff bet panel opens, refreshes, awards and cancels a round.
// Players' own event and bet messages are not played by this server.
#include <string>

#include "net/handlers/rest_list_fields.h"
#include "net/messages/server_rest_events.h"
#include "protocol/messages/client_event_bet.h"
#include "server/decode_whole.h"
#include "server/game_server.h"
#include "server/server_log.h"

namespace kal::server {

namespace {

// Kind values sent in the tournament panel and the bet panel messages.
constexpr uint8_t kFontInfo = 7;
constexpr uint8_t kListKind = 1, kDetailsKind = 2;
constexpr uint8_t kUsersKind = 0, kStakesKind = 1;

}  // namespace

// A refused staff message is logged with the connection, the player's name and the message id and
// subtype before the player is told.
bool GameServer::StaffOnly(Client& c, Actor& a, uint8_t id, uint8_t sub) {
  if (IsStaff(a)) return true;
  ServerLog() << "conexión " << c.Id << " (" << a.Name << "): mensaje de staff " << int(id) << "/" << int(sub)
              << " rechazado\n";
  SendConsole(c, "No tienes permiso para usar comandos de GM.", kFontInfo);
  return false;
}

void GameServer::EventCommand(Client& c, const uint8_t* data, size_t size) {
  Actor* a = PlayerOf(c);
  // A message of one byte gives subtype 0.
  const uint8_t sub = size > 1 ? data[1] : 0;
  const bool staffSub = sub >= ClientEventCreate::kSub && sub <= ClientEventSelect::kSub;
  // Subtypes outside the Create to Select range are ignored silently. The staff check comes before
  // any decoding.
  if (!a || !staffSub) return;
  if (!StaffOnly(c, *a, data[0], sub)) return;
  switch (sub) {
    case ClientEventCreate::kSub: return CreateEvent(c, DecodeWhole<ClientEventCreate>(data, size));
    case ClientEventListRequest::kSub: return SendEventList(c);
    case ClientEventSelect::kSub: return SendEventDetails(c, DecodeWhole<ClientEventSelect>(data, size).Event);
    case ClientEventClose::kSub: return CloseEvent(c, DecodeWhole<ClientEventClose>(data, size).Event);
    default: return;
  }
}

void GameServer::CreateEvent(Client& c, const ClientEventCreate& m) {
  // Modality must be 1 to 10 and there must be at least two places.
  if (m.Modality < 1 || m.Modality > 10 || m.Places < 2) return SendConsole(c, "Evento inválido.", kFontInfo);
  for (RunningEvent& e : events_) {
    // Modality 0 marks a free place, and the first free one takes the event.
    if (e.Modality != 0) continue;
    e = RunningEvent{m.Modality, m.Places, m.MinLevel, m.MaxLevel, m.GoldFee, m.KvpFee};
    return SendConsole(c, "Evento creado: " + ModalityName(m.Modality) + ".", kFontInfo);
  }
  SendConsole(c, "No hay lugar para más eventos.", kFontInfo);
}

void GameServer::SendEventList(Client& c) {
  MsgTournamentPanel m;
  m.Kind = kListKind;
  // One modality is sent per place, 0 where no event runs.
  for (size_t i = 0; i < events_.size(); ++i) m.Modalities[i] = events_[i].Modality;
  Send(c, m);
}

void GameServer::SendEventDetails(Client& c, uint8_t place) {
  // Places are 1-based, and an empty place gets no reply.
  if (place < 1 || place > events_.size() || events_[place - 1].Modality == 0) return;
  const RunningEvent& e = events_[place - 1];
  // Inscribed stays 0 and Users empty, because nobody signs up on this server.
  Send(c, MsgTournamentPanel{.Kind = kDetailsKind, .Modalities = {}, .Inscribed = 0, .Places = e.Places,
                             .MinLevel = e.MinLevel, .MaxLevel = e.MaxLevel, .Gold = e.GoldFee, .Premium = e.KvpFee,
                             .Users = ""});
}

void GameServer::CloseEvent(Client& c, uint8_t place) {
  if (place < 1 || place > events_.size() || events_[place - 1].Modality == 0) return;
  const std::string name = ModalityName(events_[place - 1].Modality);
  // Resetting the place marks it free, and the refreshed list goes back to the staff member.
  events_[place - 1] = RunningEvent{};
  SendConsole(c, "Evento cerrado: " + name + ".", kFontInfo);
  SendEventList(c);
}

void GameServer::BetCommand(Client& c, const uint8_t* data, size_t size) {
  Actor* a = PlayerOf(c);
  const uint8_t sub = size > 1 ? data[1] : 0;
  // Only create, cancel, refresh and award are staff bet subtypes; any other is ignored without a
  // reply.
  const bool staffSub = sub == ClientBetCreate::kSub || sub == ClientBetCancel::kSub ||
                        sub == ClientBetRefresh::kSub || sub == ClientBetAward::kSub;
  if (!a || !staffSub) return;
  if (!StaffOnly(c, *a, data[0], sub)) return;
  switch (sub) {
    case ClientBetCreate::kSub: {
      const auto m = DecodeWhole<ClientBetCreate>(data, size);
      // bet_ holds a single round, so creating one replaces any open round.
      bet_ = OpenBet{true, m.Options, m.Description};
      return SendConsole(c, "Apuestas abiertas: " + m.Description + ".", kFontInfo);
    }
    case ClientBetCancel::kSub:
      bet_ = OpenBet{};
      return SendConsole(c, "Apuestas canceladas.", kFontInfo);
    case ClientBetRefresh::kSub: {
      MsgPacketGambleSv users, stakes;  // nobody has bet on this server
      users.Kind = kUsersKind;
      stakes.Kind = kStakesKind;
      Send(c, users);
      return Send(c, stakes);
    }
    case ClientBetAward::kSub: {
      if (!bet_.Open) return SendConsole(c, "No hay apuestas abiertas.", kFontInfo);
      // Awarding closes the round and moves no gold.
      bet_ = OpenBet{};
      return SendConsole(c, "Premio otorgado a: " + DecodeWhole<ClientBetAward>(data, size).WinningOption + ".",
                         kFontInfo);
    }
    default: return;
  }
}

}  // namespace kal::server
