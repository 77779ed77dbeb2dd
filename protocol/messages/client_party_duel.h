/*
 * Defines the party and duel messages. Every duel message shares id 12 and is told apart by kSub,
 * from 0 for a duel request to 5 for the duel key, so a reader must take the sub-id before it
 * knows which fields follow. As elsewhere, Visit passes the fields to the visitor in the order
 * they appear in the message.
 */
#pragma once
// Client messages of parties and duels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

struct ClientPartyAction {
  static constexpr uint8_t kId = 115;
  uint8_t Action{};
  template <class V>
  void Visit(V& v) {
    v(Action);
  }
};

struct ClientPartyAnswer {
  static constexpr uint8_t kId = 116;
  uint8_t Answer{};
  std::string CharacterName{};
  template <class V>
  void Visit(V& v) {
    v(Answer);
    v(CharacterName);
  }
};

// For members 1..5: the experience share, then the gold share.
struct ClientPartySetPercentages {
  static constexpr uint8_t kId = 117;
  std::array<uint8_t, 5> Experience{};
  std::array<uint8_t, 5> Gold{};
  template <class V>
  void Visit(V& v) {
    // The loop bound comes from Experience's size but also indexes Gold. That stays in range only
    // while both arrays keep five entries; resizing one of them alone would index past the end of
    // the other.
    for (size_t i = 0; i < Experience.size(); ++i) {
      v(Experience[i]);
      v(Gold[i]);
    }
  }
};

struct ClientDuelRequest {
  static constexpr uint8_t kId = 12;
  static constexpr uint8_t kSub = 0;
  int32_t Gold{};
  int32_t Kvp{};
  int16_t RedPotionLimit{};
  std::string Opponents{};
  template <class V>
  void Visit(V& v) {
    v(Gold);
    v(Kvp);
    v(RedPotionLimit);
    v(Opponents);
  }
};

struct ClientDuelAccept {
  static constexpr uint8_t kId = 12;
  static constexpr uint8_t kSub = 1;
  std::string ChallengerName{};
  template <class V>
  void Visit(V& v) {
    v(ChallengerName);
  }
};

using ClientDuelLeave = NoFieldSubMessage<12, 2>;
struct ClientClanDuelRequest {
  static constexpr uint8_t kId = 12;
  static constexpr uint8_t kSub = 3;
  std::string LeaderName{};
  template <class V>
  void Visit(V& v) {
    v(LeaderName);
  }
};

struct ClientClanDuelChallenge {
  static constexpr uint8_t kId = 12;
  static constexpr uint8_t kSub = 4;
  std::string ClanName{};
  template <class V>
  void Visit(V& v) {
    v(ClanName);
  }
};

using ClientDuelKey = NoFieldSubMessage<12, 5>;
}  // namespace kal
