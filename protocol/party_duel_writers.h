#pragma once
// Writers of party and duel messages, and the duel window's checks.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

// 1 invite (party icon, party key), 2 requests, 3 reward, 4 leave, 5 the F3 key.
void WritePartyAction(uint8_t action);
// answer: 1 accept, 2 reject.
void WritePartyAnswer(uint8_t answer, std::string_view characterName);
// Sends only when each list of five shares (members 1..5) adds up to exactly 100;
// returns whether it did.
bool WritePartySetPercentages(const std::array<int, 5>& experience, const std::array<int, 5>& gold);

// Names travel in capitals.
void WriteDuelRequest(int32_t gold, int32_t kvp, int16_t redPotionLimit, std::string_view opponents);
void WriteDuelAccept(std::string_view challengerName);
void WriteDuelLeave();
void WriteClanDuelRequest(std::string_view leaderName);
void WriteClanDuelChallenge(std::string_view clanName);
void WriteDuelKey();

// What the duel window holds when its send button is pressed.
struct DuelForm {
  int32_t Gold = 0;  // typed amounts, already checked to fit a Long
  int32_t Kvp = 0;
  int16_t RedPotionLimit = 0;
  bool WithCompanions = false;
  std::string Companions{};  // names separated by "-"
  std::string Opponents{};   // names separated by "-"
};

// Sends the duel request, or returns the refusal text and sends nothing.
std::string SubmitDuelRequest(const DuelForm& form);
// The clan button: refuses an empty leader name.
std::string SubmitClanDuelRequest(std::string_view leaderName);

}  // namespace kal
