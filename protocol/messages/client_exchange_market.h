/*
 * Shapes of the points-exchange and character-market messages; each struct's Visit order is its
 * wire order.
 */
#pragma once
// Client messages of the points exchange and the character market.
#include <array>
#include <cstdint>
#include <string>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

struct ClientCanjeSelect {
  static constexpr uint8_t kId = 33;
  int16_t ObjectNumber{};
  int16_t RequiredObject{};
  int16_t LastValue{};
  template <class V>
  void Visit(V& v) {
    v(ObjectNumber);
    v(RequiredObject);
    v(LastValue);
  }
};

// Its fields match ClientCanjeSelect exactly, so only kId, 13 against 33, tells the two apart on
// the wire.
struct ClientCanjeBuy {
  static constexpr uint8_t kId = 13;
  int16_t ObjectNumber{};
  int16_t RequiredObject{};
  int16_t LastValue{};
  template <class V>
  void Visit(V& v) {
    v(ObjectNumber);
    v(RequiredObject);
    v(LastValue);
  }
};

struct ClientMarketPublish {
  static constexpr uint8_t kId = 183;
  int32_t Gold{};
  int32_t Kvp{};
  std::string Characters{};
  std::string Title{};
  // Left at its default of 0 and sent after the title.
  uint8_t Trailing{};  // always 0
  template <class V>
  void Visit(V& v) {
    v(Gold);
    v(Kvp);
    v(Characters);
    v(Title);
    v(Trailing);
  }
};

struct ClientMarketInfo {
  static constexpr uint8_t kId = 182;
  uint8_t Publication{};
  template <class V>
  void Visit(V& v) {
    // The publication number is a single byte, which is why callers keep it at 255 or below.
    v(Publication);
  }
};

struct ClientMarketCharInfo {
  static constexpr uint8_t kId = 187;
  std::string CharacterName{};
  uint8_t Publication{};
  template <class V>
  void Visit(V& v) {
    v(CharacterName);
    v(Publication);
  }
};

struct ClientMarketOfferConfirm {
  static constexpr uint8_t kId = 181;
  uint8_t Publication{};
  std::string Characters{};
  template <class V>
  void Visit(V& v) {
    v(Publication);
    v(Characters);
  }
};

struct ClientMarketAcceptOffer {
  static constexpr uint8_t kId = 189;
  std::string Pin{};
  uint8_t Offer{};
  // The PIN goes before the offer byte; the PIN is an account secret.
  template <class V>
  void Visit(V& v) {
    v(Pin);
    v(Offer);
  }
};

using ClientMarketOffersClose = NoFieldMessage<180>;
using ClientQuitarPj = NoFieldMessage<186>;
}  // namespace kal
