/*
 * Defines the movement, combat and targeting messages as structs with a message id and a Visit
 * that passes each field to the visitor in message order. Several ids share one template shape and
 * differ only in the id they carry.
 */
#pragma once
// Client messages of movement, combat and targeting.
#include <cstdint>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

struct ClientWalk {
  static constexpr uint8_t kId = 19;
  uint8_t Heading{};
  template <class V>
  void Visit(V& v) { v(Heading); }
};

struct ClientTurn {
  static constexpr uint8_t kId = 44;
  uint8_t Heading{};
  template <class V>
  void Visit(V& v) { v(Heading); }
};

using ClientAttack = NoFieldMessage<47>;

// A map tile, in map coordinates.
template <uint8_t Id>
struct TileMessage {
  static constexpr uint8_t kId = Id;
  // Each coordinate is a single byte, so only tiles 0 to 255 on each axis can be named. The three
  // click messages below reuse this layout with ids 80, 69 and 163.
  uint8_t X{}, Y{};
  template <class V>
  void Visit(V& v) { v(X); v(Y); }
};

using ClientLeftClick = TileMessage<80>;
using ClientDoubleClick = TileMessage<69>;
using ClientRightClick = TileMessage<163>;

struct ClientTargetClick {
  static constexpr uint8_t kId = 35;
  uint8_t X{}, Y{}, PendingAction{};
  template <class V>
  void Visit(V& v) { v(X); v(Y); v(PendingAction); }
};

struct ClientSkillUse {
  static constexpr uint8_t kId = 29;
  uint8_t Skill{};
  template <class V>
  void Visit(V& v) { v(Skill); }
};

struct ClientCastSpell {
  static constexpr uint8_t kId = 77;
  uint8_t SpellSlot{}, EchoByte{};
  template <class V>
  void Visit(V& v) { v(SpellSlot); v(EchoByte); }
};

using ClientCastClickCount = NoFieldMessage<84>;
using ClientKeyActionL = NoFieldMessage<2>;
using ClientKeyActionA = NoFieldMessage<3>;

}  // namespace kal
