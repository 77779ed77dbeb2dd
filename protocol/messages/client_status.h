/*
 * Declares the client messages for status toggles, skill points, stat requests, nick and head
 * changes, quests, rankings and travel. Each struct carries a one-byte kId and a Visit template
 * that passes every field to the visitor v. A visitor sees the fields in the order Visit calls v.
 * Messages without fields reuse NoFieldMessage<Id> and differ only by that Id.
 */
#pragma once
// Client messages of status toggles, character state, statistics, quests, rankings and
// travel.
#include <array>
#include <cstdint>
#include <string>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

using ClientCombatModeToggle = NoFieldMessage<21>;
using ClientSafeModeToggle = NoFieldMessage<22>;
using ClientDragSafeToggle = NoFieldMessage<172>;
using ClientStatusToggle = NoFieldMessage<23>;
using ClientClanModeToggle = NoFieldMessage<193>;
using ClientMeditar = NoFieldMessage<70>;

struct ClientSkillPointsAssign {
  static constexpr uint8_t kId = 45;
  std::array<uint8_t, 22> Added{};  // skills 1..22 in skill-number order
  template <class V>
  void Visit(V& v) {
    // Visits all 22 bytes starting at element 0, so skill 1's points come first. All 22 are always
    // passed, even when most are zero.
    for (uint8_t& points : Added) v(points);
  }
};

using ClientSkillsRequest = NoFieldMessage<10>;
using ClientStatsRequestA = NoFieldMessage<25>;
using ClientStatsRequestB = NoFieldMessage<6>;
using ClientStatsRequestC = NoFieldMessage<5>;

struct ClientChangeNick {
  static constexpr uint8_t kId = 34;
  // Sent exactly as given; no length or character check is made at this level.
  std::string NewName;
  template <class V>
  void Visit(V& v) { v(NewName); }
};

struct ClientChangeHead {
  static constexpr uint8_t kId = 148;
  int16_t Head{};  // -1 asks for the head window
  template <class V>
  void Visit(V& v) { v(Head); }
};

using ClientQuestList = NoFieldMessage<166>;
using ClientQuestInfo = NoFieldMessage<168>;
using ClientQuestAccept = NoFieldMessage<167>;

struct ClientQuestDetails {
  static constexpr uint8_t kId = 169;
  // One byte, so quest numbers above 255 cannot be expressed.
  uint8_t Quest{};
  template <class V>
  void Visit(V& v) { v(Quest); }
};

struct ClientQuestAbandon {
  static constexpr uint8_t kId = 170;
  // Same one-byte width as ClientQuestDetails::Quest.
  uint8_t Quest{};
  template <class V>
  void Visit(V& v) { v(Quest); }
};

struct ClientRequestRanking {
  static constexpr uint8_t kId = 158;
  uint8_t Kind{};  // 1 frags, 2 tournaments, 3 level, 4 gold, 5 duels, 6 clans
  template <class V>
  void Visit(V& v) { v(Kind); }
};

struct ClientTravel {
  static constexpr uint8_t kId = 149;
  uint8_t Destination{};  // 0-based list position
  template <class V>
  void Visit(V& v) { v(Destination); }
};

}  // namespace kal
