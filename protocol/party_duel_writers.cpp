/*
 * Builds and sends party and duel messages, uppercasing every name in the duel messages. It also
 * checks the duel window's form before a duel request goes out. Two paths are guarded.
 * WritePartySetPercentages sends only when both share lists pass SharesAddUpTo100.
 * SubmitDuelRequest returns the first refusal text it meets, or an empty string after sending.
 */
#include "protocol/party_duel_writers.h"

#include <numeric>

#include "core/delimited_fields.h"
#include "core/text_encoding.h"
#include "net/outgoing.h"
#include "protocol/messages/client_party_duel.h"

namespace kal {
namespace {

bool SharesAddUpTo100(const std::array<int, 5>& shares) {
  for (int share : shares) {
    // Each share must itself lie in 0..100, so the later uint8_t casts keep the value. This also
    // stops a negative share from offsetting one above 100 while the total still reaches 100.
    if (share < 0 || share > 100) return false;
  }
  // Example: 40, 30, 20, 10, 0 sums to 100 and passes; 50, 50, 1, 0, 0 sums to 101 and fails.
  return std::accumulate(shares.begin(), shares.end(), 0) == 100;
}

constexpr int32_t kMaxDuelKvp = 30000;
constexpr int32_t kMaxDuelGold = 50000000;

}  // namespace

void WritePartyAction(uint8_t action) { SendMessage(ClientPartyAction{action}); }

void WritePartyAnswer(uint8_t answer, std::string_view characterName) {
  SendMessage(ClientPartyAnswer{answer, std::string(characterName)});
}

bool WritePartySetPercentages(const std::array<int, 5>& experience, const std::array<int, 5>& gold) {
  if (!SharesAddUpTo100(experience) || !SharesAddUpTo100(gold)) return false;
  ClientPartySetPercentages m;
  for (size_t i = 0; i < m.Experience.size(); ++i) {
    m.Experience[i] = static_cast<uint8_t>(experience[i]);
    m.Gold[i] = static_cast<uint8_t>(gold[i]);
  }
  // Returns SendMessage's result, so true needs both passing checks and a successful send.
  return SendMessage(m);
}

void WriteDuelRequest(int32_t gold, int32_t kvp, int16_t redPotionLimit, std::string_view opponents) {
  SendMessage(ClientDuelRequest{gold, kvp, redPotionLimit, UpperCase(opponents)});
}
void WriteDuelAccept(std::string_view challengerName) {
  SendMessage(ClientDuelAccept{UpperCase(challengerName)});
}
void WriteDuelLeave() { SendMessage(ClientDuelLeave{}); }
void WriteClanDuelRequest(std::string_view leaderName) {
  SendMessage(ClientClanDuelRequest{UpperCase(leaderName)});
}
void WriteClanDuelChallenge(std::string_view clanName) {
  SendMessage(ClientClanDuelChallenge{UpperCase(clanName)});
}
void WriteDuelKey() { SendMessage(ClientDuelKey{}); }

std::string SubmitDuelRequest(const DuelForm& form) {
  // Amount limits are checked before the names, so an over-limit amount is reported even when the
  // names are also wrong.
  if (form.Kvp > kMaxDuelKvp) return "No puedes elegir más de 30.000 KVP";
  if (form.Gold > kMaxDuelGold) return "No puedes elegir más de 50.000.000 monedas de oro.";
  if (form.WithCompanions && form.Companions.empty()) return "Selecciona a tu/s compañero/s";
  if (form.Opponents.empty()) return "Debes elegir a tu/s enemigo/s";
  const int opponents = CountDelimitedFields(form.Opponents, '-');
  if (form.WithCompanions) {
    if (opponents > 3) return "El máximo de luchas es de 3vs3";
    // With companions, the opponents must number one more than the companions. Example: 2
    // companions need 3 opponents, so "A-B" beside "X-Y-Z" passes.
    if (opponents != CountDelimitedFields(form.Companions, '-') + 1) {
      return "Recuerda y ten encuenta que por cada compañero que elijas, deberás poner un enemigo más.";
    }
  } else if (form.Opponents.find('-') != std::string::npos) {
    return "Si lo que buscas es realizar un enfrentamiento 1vs1 no hace falta poner el '-'";
  }
  const std::string names =
      form.WithCompanions ? form.Opponents + "-" + form.Companions : form.Opponents;
  WriteDuelRequest(form.Gold, form.Kvp, form.RedPotionLimit, names);
  return {};
}

std::string SubmitClanDuelRequest(std::string_view leaderName) {
  if (leaderName.empty()) return "Elije el nombre del lider del clan al que quieras enfrentar.";
  WriteClanDuelRequest(leaderName);
  return {};
}

}  // namespace kal
