/*
 * Describes the event, tournament and bet messages as structs whose Visit lists their fields in
 * wire order. Ids 164 and 179 each group several operations that only kSub tells apart, alongside
 * the NoFieldSubMessage aliases of the same ids.
 */
#pragma once
// Client messages of server events, tournaments and bets.
#include <array>
#include <cstdint>
#include <string>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

using ClientInfoEvento = NoFieldMessage<82>;
struct ClientIngresarEvento {
  static constexpr uint8_t kId = 164;
  // kSub sets this message apart from the other id-164 operations, which share its kId.
  static constexpr uint8_t kSub = 5;
  std::string EventName{};
  template <class V>
  void Visit(V& v) {
    v(EventName);
  }
};

using ClientSalirEvento = NoFieldSubMessage<164, 6>;
using ClientEventListRequest = NoFieldSubMessage<164, 3>;
struct ClientEventSelect {
  static constexpr uint8_t kId = 164;
  static constexpr uint8_t kSub = 4;
  uint8_t Event{};
  template <class V>
  void Visit(V& v) {
    v(Event);
  }
};

struct ClientEventClose {
  static constexpr uint8_t kId = 164;
  static constexpr uint8_t kSub = 2;
  uint8_t Event{};
  template <class V>
  void Visit(V& v) {
    v(Event);
  }
};

// The tournament panel's settings, in wire order.
struct ClientEventCreate {
  static constexpr uint8_t kId = 164;
  static constexpr uint8_t kSub = 1;
  uint8_t Modality{};  // 1-based position in the modality list
  uint8_t Places{};
  uint8_t MinLevel{}, MaxLevel{};
  int32_t GoldFee{}, KvpFee{};
  int32_t SecondsToStart{}, SecondsToCancel{};
  uint8_t TeamSize{};
  bool GiveAccumulatedPot{};  // "Dar poso acumulado"
  int16_t RedPotionLimit{};
  int16_t KvpPrizePosition{};
  int32_t GoldPrizePosition{};
  int16_t PrizeObject{}, PrizeObjectAmount{};
  bool GoldItemsCount{};  // "Valen items [ORO]"
  bool WinnerStays{};     // "Ganador sigue"
  std::array<uint8_t, 4> Flags{};
  std::array<uint8_t, 11> Classes{};  // 1 allowed, 0 not, in class order
  template <class V>
  void Visit(V& v) {
    // These calls fix the wire order; moving a v() call changes the bytes sent even if the field
    // declarations stay put.
    v(Modality); v(Places); v(MinLevel); v(MaxLevel);
    v(GoldFee); v(KvpFee); v(SecondsToStart); v(SecondsToCancel);
    v(TeamSize); v(GiveAccumulatedPot); v(RedPotionLimit); v(KvpPrizePosition);
    v(GoldPrizePosition); v(PrizeObject); v(PrizeObjectAmount); v(GoldItemsCount);
    v(WinnerStays);
    // The arrays go element by element after WinnerStays: 4 flag bytes, then 11 class bytes, 15 in
    // all. This code writes no length before them.
    for (uint8_t& flag : Flags) v(flag);
    for (uint8_t& allowed : Classes) v(allowed);
  }
};

struct ClientBetCreate {
  static constexpr uint8_t kId = 179;
  static constexpr uint8_t kSub = 0;
  std::string Options{};
  std::string Description{};
  int16_t Minutes{};
  uint8_t MaxUsers{};
  template <class V>
  void Visit(V& v) {
    // The options travel as one string, ahead of the description, the minutes and the user limit.
    v(Options);
    v(Description);
    v(Minutes);
    v(MaxUsers);
  }
};

using ClientBetCancel = NoFieldSubMessage<179, 1>;
using ClientBetRefresh = NoFieldSubMessage<179, 4>;
struct ClientBetAward {
  static constexpr uint8_t kId = 179;
  static constexpr uint8_t kSub = 7;
  std::string WinningOption{};
  template <class V>
  void Visit(V& v) {
    v(WinningOption);
  }
};

struct ClientBetPlace {
  static constexpr uint8_t kId = 179;
  static constexpr uint8_t kSub = 3;
  uint8_t Option{};
  int32_t Gold{};
  int32_t Kvp{};
  template <class V>
  void Visit(V& v) {
    // The option byte comes first, then the gold stake and then the kvp stake, each as int32.
    v(Option);
    v(Gold);
    v(Kvp);
  }
};

using ClientApuestas = NoFieldSubMessage<179, 6>;
}  // namespace kal
