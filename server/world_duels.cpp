// Duels between two players on the demo server: the challenge, /ACEPTAR, the fight in the
// plaza until one falls, the stakes and the result; the bets other players place on the
// duel under way; the best duellists of this run.
#include <algorithm>
#include <string>

#include "core/text_encoding.h"
#include "net/messages/server_player.h"
#include "net/messages/server_rest_events.h"
#include "protocol/messages/client_event_bet.h"
#include "protocol/messages/client_party_duel.h"
#include "server/character_rules.h"
#include "server/decode_whole.h"
#include "server/game_server.h"

namespace kal::server {
namespace {

// Font numbers passed to SendConsole, one for notices and one for fight messages.
constexpr uint8_t kFontInfo = 7, kFontFight = 3;
// The arena: the north of the plaza, the challenger facing north at the opponent.
constexpr int16_t kArenaMap = 1;
// The two arena tiles are adjacent: the challenger at (50,46) and the opponent at (50,45) directly
// north of them.
constexpr uint8_t kArenaX = 50, kChallengerY = 46, kOpponentY = 45;
constexpr uint8_t kNorth = 1, kSouth = 3;

}  // namespace

// ---------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------

void GameServer::DuelMessage(Client& c, const uint8_t* data, size_t size) {
  // A message without a subtype byte is rejected by throwing; data[1] selects the duel message.
  if (size < 2) throw BadMessage("Sin subtipo");
  switch (data[1]) {
    case ClientDuelRequest::kSub: {
      const auto m = DecodeWhole<ClientDuelRequest>(data, size);
      return Challenge(c, m.Gold, m.Kvp, m.Opponents);
    }
    case ClientDuelAccept::kSub: return AcceptDuel(c, DecodeWhole<ClientDuelAccept>(data, size).ChallengerName);
    case ClientDuelLeave::kSub:
      DecodeWhole<ClientDuelLeave>(data, size);
      if (Actor* a = PlayerOf(c)) LeaveDuel(*a);
      return;
    case ClientDuelKey::kSub:
      DecodeWhole<ClientDuelKey>(data, size);
      return SendBestDuellists(c);
    default:
      // Any other subtype gets only this console reply.
      return SendConsole(c, "Los duelos de clanes no se juegan en este servidor.", kFontInfo);
  }
}

// The player's own bet messages are handled here; every other subtype goes to BetCommand, which
// checks for staff.
void GameServer::BetMessage(Client& c, const uint8_t* data, size_t size) {
  if (size < 2) throw BadMessage("Sin subtipo");
  switch (data[1]) {
    case ClientApuestas::kSub:
      DecodeWhole<ClientApuestas>(data, size);
      return OfferBets(c);
    case ClientBetPlace::kSub: {
      const auto m = DecodeWhole<ClientBetPlace>(data, size);
      return PlaceBet(c, m.Option, m.Gold, m.Kvp);
    }
    default:
      return BetCommand(c, data, size);  // the staff's: create, cancel, refresh, award
  }
}

// ---------------------------------------------------------------------------------------
// The challenge
// ---------------------------------------------------------------------------------------

void GameServer::Challenge(Client& c, int32_t gold, int32_t kvp, const std::string& opponents) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  // A dash in the name list means more than one opponent, which is refused.
  if (opponents.find('-') != std::string::npos)
    return SendConsole(c, "En este servidor solo se juegan duelos de uno contra uno.", kFontInfo);
  if (kvp != 0) return SendConsole(c, "En este servidor no se apuestan KvP.", kFontInfo);
  // Gold is only checked here, not reserved. AcceptDuel checks it again for both players.
  if (gold < 0 || gold > a->Record.Gold) return SendConsole(c, "No tienes suficiente oro para esa apuesta.", kFontInfo);
  Actor* rival = nullptr;
  // Names match regardless of case. If several players match, the last one met in actors_ wins.
  for (auto& [index, other] : actors_)
    if (other.IsPlayer() && EqualsIgnoreCase(other.Name, opponents)) rival = &other;
  if (!rival) return SendConsole(c, "El usuario no está conectado.", kFontInfo);
  if (rival->Index == a->Index) return SendConsole(c, "No puedes retarte a ti mismo.", kFontInfo);
  // While any duel is being fought, no challenge is made. A player already in a pending or running
  // duel on either side cannot challenge again.
  for (const Duel& d : duels_) {
    if (d.Fighting) return SendConsole(c, "Ya hay un duelo en curso.", kFontInfo);
    if (d.Challenger == a->Index || d.Opponent == a->Index) return SendConsole(c, "Ya has retado a alguien.", kFontInfo);
  }
  Duel challenge;
  challenge.Challenger = a->Index, challenge.Opponent = rival->Index, challenge.Gold = gold;
  duels_.push_back(challenge);
  SendConsole(c, "Has retado a " + rival->Name + ". Espera a que acepte.", kFontInfo);
  // The rival hears of the challenge only if their connection is found; the challenge is recorded
  // either way.
  if (Client* rc = ClientOf(rival->Conn))
    SendConsole(*rc, a->Name + " te ha retado a un duelo por " + std::to_string(gold) +
                         " monedas de oro. Tipea /ACEPTAR " + a->Name + " para aceptar.", kFontInfo);
}

void GameServer::AcceptDuel(Client& c, const std::string& challenger) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  // Only a pending challenge sent to this player counts, and only while its challenger is still
  // present under the typed name.
  auto it = std::find_if(duels_.begin(), duels_.end(), [&](const Duel& d) {
    const Actor* ch = FindActor(d.Challenger);
    return !d.Fighting && d.Opponent == a->Index && ch && EqualsIgnoreCase(ch->Name, challenger);
  });
  if (it == duels_.end()) return SendConsole(c, "Nadie con ese nombre te ha retado.", kFontInfo);
  Actor* ch = FindActor(it->Challenger);
  Client* cc = ch ? ClientOf(ch->Conn) : nullptr;
  if (!ch || !cc) return;
  if (std::any_of(duels_.begin(), duels_.end(), [](const Duel& d) { return d.Fighting; }))
    return SendConsole(c, "Ya hay un duelo en curso.", kFontInfo);
  // Both players must still hold the stake now, since nothing was set aside at the challenge.
  if (a->Record.Gold < it->Gold || ch->Record.Gold < it->Gold)
    return SendConsole(c, "No hay oro suficiente para cubrir la apuesta.", kFontInfo);
  if (a->Record.Dead || ch->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", kFontFight);
  Duel& d = *it;
  d.Fighting = true;
  // The places before the duel are saved so EndDuel can send each fighter back.
  d.ChallengerMap = ch->Map, d.ChallengerX = ch->X, d.ChallengerY = ch->Y;
  d.OpponentMap = a->Map, d.OpponentX = a->X, d.OpponentY = a->Y;
  // Headings are set before the move, so the challenger faces north at the opponent and the
  // opponent faces south.
  ch->Heading = kNorth;
  a->Heading = kSouth;
  ChangeMap(*cc, *ch, kArenaMap, kArenaX, kChallengerY);
  ChangeMap(c, *a, kArenaMap, kArenaX, kOpponentY);
  // Both fighters start at full health, and each connected one is told its value.
  for (Actor* duellist : {ch, a}) {
    duellist->Health = duellist->MaxHealth;
    if (Client* dc = ClientOf(duellist->Conn)) {
      Send(*dc, MsgSetHealth{.Value = duellist->Health});
      SendConsole(*dc, "¡Comienza el duelo entre " + ch->Name + " y " + a->Name + "!", kFontFight);
    }
  }
  // Every other player is invited to bet with /APUESTAS.
  for (auto& [index, other] : actors_) {
    if (!other.IsPlayer() || other.Index == ch->Index || other.Index == a->Index) continue;
    if (Client* oc = ClientOf(other.Conn))
      SendConsole(*oc, "Duelo: " + ch->Name + " contra " + a->Name + ". Tipea /APUESTAS para apostar.", kFontInfo);
  }
}

// ---------------------------------------------------------------------------------------
// The fight and its end
// ---------------------------------------------------------------------------------------

bool GameServer::DuelHit(Actor& attacker, Actor& target) {
  // A hit counts as a duel hit only when the two are the opposing sides of a running duel.
  // Returning false leaves the hit unhandled here; returning true means it was used up, a miss
  // included.
  const bool duelling = std::any_of(duels_.begin(), duels_.end(), [&](const Duel& d) {
    return d.Fighting && ((d.Challenger == attacker.Index && d.Opponent == target.Index) ||
                          (d.Opponent == attacker.Index && d.Challenger == target.Index));
  });
  if (!duelling) return false;
  Client* ac = ClientOf(attacker.Conn);
  // A roll above 70 plus agility misses: agility 20 misses on 91 to 100, and agility 30 or more
  // never misses.
  if (Roll(1, 100) > 70 + attacker.Record.Attributes[kAgility]) {
    if (ac) SendConsole(*ac, "¡Has fallado el golpe!", kFontFight);
    return true;
  }
  // Strength 18 adds 4, so a hit does 5 to 7.
  const int amount = Roll(1, 3) + attacker.Record.Attributes[kStrength] / 4;
  // Health is clamped at 0, so a duel hit never goes below zero; reaching zero ends the duel
  // instead.
  target.Health = int16_t(std::max(0, target.Health - amount));
  SendToViewersOfTile(target.Map, target.X, target.Y,
                      MsgDamageNumber{.X = target.X, .Y = target.Y, .Amount = amount, .Kind = 1});
  if (ac) SendConsole(*ac, "Le has pegado a " + target.Name + " por " + std::to_string(amount) + ".", kFontFight);
  if (Client* tc = ClientOf(target.Conn)) {
    Send(*tc, MsgSetHealth{.Value = target.Health});
    SendConsole(*tc, "¡" + attacker.Name + " te ha pegado por " + std::to_string(amount) + "!", kFontFight);
  }
  if (target.Health == 0) EndDuel(attacker, target);
  return true;
}

// Finds the running duel that holds the winner. The duel is copied and erased before anything is
// paid, so the code below works from the copy.
void GameServer::EndDuel(Actor& winner, Actor& loser) {
  auto it = std::find_if(duels_.begin(), duels_.end(), [&](const Duel& d) {
    return d.Fighting && (d.Challenger == winner.Index || d.Opponent == winner.Index);
  });
  if (it == duels_.end()) return;
  const Duel d = *it;
  duels_.erase(it);
  // The loser pays at most what they hold: a 500 stake against 300 gold moves 300.
  const int32_t stake = std::min(d.Gold, loser.Record.Gold);
  loser.Record.Gold -= stake;
  winner.Record.Gold += stake;
  // Wins are counted by name, for this run only.
  ++duelWins_[winner.Name];
  const std::string result = "¡" + winner.Name + " ha ganado el duelo contra " + loser.Name + "!";
  // Both are healed. Only those with a connection are sent back to their saved places and told
  // their health, gold and the result.
  for (Actor* duellist : {&winner, &loser}) {
    const bool challenger = duellist->Index == d.Challenger;
    duellist->Health = duellist->MaxHealth;
    Client* dc = ClientOf(duellist->Conn);
    if (!dc) continue;
    ChangeMap(*dc, *duellist, challenger ? d.ChallengerMap : d.OpponentMap, challenger ? d.ChallengerX : d.OpponentX,
              challenger ? d.ChallengerY : d.OpponentY);
    Send(*dc, MsgSetHealth{.Value = duellist->Health});
    Send(*dc, MsgSetGold{.Gold = duellist->Record.Gold});
    SendConsole(*dc, result, kFontFight);
  }
  // Option 0 is the challenger and 1 the opponent, the same order OfferBets lists the names in.
  const uint8_t winning = winner.Index == d.Challenger ? 0 : 1;
  for (const Duel::Bet& bet : d.Bets) {
    Actor* bettor = FindActor(bet.Bettor);
    Client* bc = bettor && bettor->IsPlayer() ? ClientOf(bettor->Conn) : nullptr;
    if (!bc) continue;
    SendConsole(*bc, result, kFontInfo);
    if (bet.Option != winning) {
      SendConsole(*bc, "Perdiste tu apuesta de " + std::to_string(bet.Gold) + " monedas de oro.", kFontInfo);
      continue;
    }
    // The stake was already taken in PlaceBet, so paying double returns it plus as much again: a
    // bet of 100 nets 100. Bettors no longer connected get nothing.
    bettor->Record.Gold += 2 * bet.Gold;
    Send(*bc, MsgSetGold{.Gold = bettor->Record.Gold});
    SendConsole(*bc, "¡Ganaste " + std::to_string(2 * bet.Gold) + " monedas de oro con tu apuesta!", kFontInfo);
  }
}

// Only the first duel involving the player is handled. Leaving a running duel hands the win to the
// other side. Otherwise, including a running duel whose other side is gone, it is erased with no
// gold moved.
void GameServer::LeaveDuel(Actor& a) {
  for (auto it = duels_.begin(); it != duels_.end(); ++it) {
    if (it->Challenger != a.Index && it->Opponent != a.Index) continue;
    Actor* other = FindActor(it->Challenger == a.Index ? it->Opponent : it->Challenger);
    if (it->Fighting && other) return EndDuel(*other, a);  // giving up loses
    duels_.erase(it);
    if (Client* oc = other ? ClientOf(other->Conn) : nullptr)
      SendConsole(*oc, "El reto con " + a.Name + " se ha cancelado.", kFontInfo);
    return;
  }
}

void GameServer::SendBestDuellists(Client& c) {
  std::vector<std::pair<std::string, int>> best(duelWins_.begin(), duelWins_.end());
  // The stable sort orders by wins, highest first; ties keep the order duelWins_ iterates in. The
  // top three names are joined with dashes.
  std::stable_sort(best.begin(), best.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  std::string names;
  for (size_t i = 0; i < std::min<size_t>(best.size(), 3); ++i) names += (i ? "-" : "") + best[i].first;
  Send(c, MsgSendRetos{.Names = names});
}

// ---------------------------------------------------------------------------------------
// Bets
// ---------------------------------------------------------------------------------------

void GameServer::OfferBets(Client& c) {
  // Offers the first running duel whose two fighters are both present, with the challenger's name
  // first so it is option 0.
  for (const Duel& d : duels_) {
    const Actor* ch = d.Fighting ? FindActor(d.Challenger) : nullptr;
    const Actor* op = d.Fighting ? FindActor(d.Opponent) : nullptr;
    if (!ch || !op) continue;
    MsgPacketGambleSv m;
    m.Kind = 2;
    m.Bets = ch->Name + "," + op->Name;
    return Send(c, m);
  }
  SendConsole(c, "No hay ningún duelo en curso para apostar.", kFontInfo);
}

void GameServer::PlaceBet(Client& c, uint8_t option, int32_t gold, int32_t kvp) {
  Actor* a = PlayerOf(c);
  auto it = std::find_if(duels_.begin(), duels_.end(), [](const Duel& d) { return d.Fighting; });
  if (!a) return;
  if (it == duels_.end()) return SendConsole(c, "No hay ningún duelo en curso para apostar.", kFontInfo);
  if (it->Challenger == a->Index || it->Opponent == a->Index)
    return SendConsole(c, "No puedes apostar en tu propio duelo.", kFontInfo);
  if (kvp != 0) return SendConsole(c, "En este servidor no se apuestan KvP.", kFontInfo);
  // An option other than 0 or 1 is dropped without a reply.
  if (option > 1) return;
  if (gold <= 0 || gold > a->Record.Gold) return SendConsole(c, "No tienes suficiente oro para esa apuesta.", kFontInfo);
  // Gold is taken at once and returned doubled only through EndDuel.
  a->Record.Gold -= gold;
  it->Bets.push_back({a->Index, option, gold});
  Send(c, MsgSetGold{.Gold = a->Record.Gold});
  const Actor* chosen = FindActor(option == 0 ? it->Challenger : it->Opponent);
  SendConsole(c, "Apostaste " + std::to_string(gold) + " monedas de oro por " + (chosen ? chosen->Name : "") + ".",
              kFontInfo);
}

}  // namespace kal::server
