/*
 * Declares the map and character messages. Characters are named by an int16 CharIndex, and tile
 * coordinates are single bytes, so they reach at most 255. The character messages share field
 * kinds but not always their order, so each Visit must be read on its own. The switches at the end
 * carry no field at all.
 */
#pragma once
// Server messages about the map, the characters on it, ground objects, sounds and the
// movement switches the server controls.
#include <cstdint>
#include <string>

#include "net/messages/server_empty_message.h"

namespace kal {

struct MsgMapSwitch {
  static constexpr uint8_t kId = 32;
  int16_t Map{};
  std::string Name;
  // Version travels after the name, so the reader gets it only once the whole name has arrived.
  int16_t Version{};
  template <class V> void Visit(V& v) { v(Map); v(Name); v(Version); }
};

struct MsgPositionSync {
  static constexpr uint8_t kId = 33;
  uint8_t X{}, Y{};
  template <class V> void Visit(V& v) { v(X); v(Y); }
};

struct MsgOwnCharacterIndex {
  static constexpr uint8_t kId = 39;
  int16_t CharIndex{};
  template <class V> void Visit(V& v) { v(CharIndex); }
};

struct MsgAreaSwitch {
  static constexpr uint8_t kId = 52;
  uint8_t X{}, Y{};
  template <class V> void Visit(V& v) { v(X); v(Y); }
};

struct MsgCharacterCreate {
  static constexpr uint8_t kId = 40;
  int16_t CharIndex{}, Body{}, Head{};
  uint8_t Heading{}, X{}, Y{};
  int16_t Weapon{}, Shield{}, Helmet{}, Fx{}, FxLoops{};
  std::string Name;
  uint8_t Status{}, Privilege{};
  // Unlike MsgCharacterLook, here X and Y sit between Heading and Weapon. With the name "Ana" the
  // message is 1 id + 6 + 3 + 10 + 2 prefix + 3 + 2 = 27 bytes.
  template <class V> void Visit(V& v) {
    v(CharIndex); v(Body); v(Head); v(Heading); v(X); v(Y);
    v(Weapon); v(Shield); v(Helmet); v(Fx); v(FxLoops); v(Name); v(Status); v(Privilege);
  }
};

struct MsgCharacterErase {
  static constexpr uint8_t kId = 41;
  int16_t CharIndex{};
  template <class V> void Visit(V& v) { v(CharIndex); }
};

struct MsgCharacterRename {
  static constexpr uint8_t kId = 42;
  int16_t CharIndex{};
  std::string Name;
  template <class V> void Visit(V& v) { v(CharIndex); v(Name); }
};

struct MsgCharacterStep {
  static constexpr uint8_t kId = 43;
  int16_t CharIndex{};
  uint8_t X{}, Y{};
  template <class V> void Visit(V& v) { v(CharIndex); v(X); v(Y); }
};

struct MsgUserPushed {
  static constexpr uint8_t kId = 44;
  uint8_t Heading{};
  template <class V> void Visit(V& v) { v(Heading); }
};

struct MsgCharacterHeading {
  static constexpr uint8_t kId = 110;
  int16_t CharIndex{};
  uint8_t Heading{};
  template <class V> void Visit(V& v) { v(CharIndex); v(Heading); }
};

struct MsgCharacterLook {
  static constexpr uint8_t kId = 45;
  int16_t CharIndex{}, Body{}, Head{};
  uint8_t Heading{};
  int16_t Weapon{}, Shield{}, Helmet{}, Fx{}, FxLoops{};
  template <class V> void Visit(V& v) {
    // The message is a fixed 18 bytes: the id, eight int16 fields and the Heading byte.
    v(CharIndex); v(Body); v(Head); v(Heading); v(Weapon); v(Shield); v(Helmet); v(Fx); v(FxLoops);
  }
};

struct MsgCharacterTag {
  static constexpr uint8_t kId = 100;
  int16_t CharIndex{};
  uint8_t Status{};
  std::string Name;
  // Status comes before Name here, while MsgCharacterCreate puts it after.
  template <class V> void Visit(V& v) { v(CharIndex); v(Status); v(Name); }
};

struct MsgCharacterEffect {
  static constexpr uint8_t kId = 55;
  int16_t CharIndex{}, Fx{}, Loops{};
  template <class V> void Visit(V& v) { v(CharIndex); v(Fx); v(Loops); }
};

struct MsgInvisibilitySet {
  static constexpr uint8_t kId = 77;
  int16_t CharIndex{};
  bool Invisible{};
  template <class V> void Visit(V& v) { v(CharIndex); v(Invisible); }
};

struct MsgCharacterSwing {
  static constexpr uint8_t kId = 101;
  int16_t CharIndex{};
  uint8_t Kind{};
  template <class V> void Visit(V& v) { v(CharIndex); v(Kind); }
};

struct MsgDamageNumber {
  static constexpr uint8_t kId = 12;
  uint8_t X{}, Y{};
  int32_t Amount{};
  uint8_t Kind{};
  // The int32 Amount sits between the coordinates and Kind, for 8 bytes with the id.
  template <class V> void Visit(V& v) { v(X); v(Y); v(Amount); v(Kind); }
};

struct MsgGroundObjectPut {
  static constexpr uint8_t kId = 46;
  uint8_t X{}, Y{};
  int16_t GrhIndex{};
  template <class V> void Visit(V& v) { v(X); v(Y); v(GrhIndex); }
};

struct MsgGroundObjectClear {
  static constexpr uint8_t kId = 47;
  uint8_t X{}, Y{};
  template <class V> void Visit(V& v) { v(X); v(Y); }
};

struct MsgTileBlocked {
  static constexpr uint8_t kId = 48;
  uint8_t X{}, Y{};
  bool Blocked{};
  template <class V> void Visit(V& v) { v(X); v(Y); v(Blocked); }
};

struct MsgMusicStart {
  static constexpr uint8_t kId = 49;
  uint8_t Music{};
  int16_t Loops{};
  template <class V> void Visit(V& v) { v(Music); v(Loops); }
};

struct MsgSoundStart {
  static constexpr uint8_t kId = 50;
  uint8_t Sound{}, X{}, Y{};
  template <class V> void Visit(V& v) { v(Sound); v(X); v(Y); }
};

struct MsgRidingSwitch {
  static constexpr uint8_t kId = 11;
  uint8_t Speed{};
  template <class V> void Visit(V& v) { v(Speed); }
};

// None of these carries a value; the Toggle messages send no on or off state, only the id.
KAL_EMPTY_SERVER_MESSAGE(SailingSwitch, 10)
KAL_EMPTY_SERVER_MESSAGE(MovementPauseToggle, 53)
KAL_EMPTY_SERVER_MESSAGE(MovementHoldToggle, 54)
KAL_EMPTY_SERVER_MESSAGE(LocalStepToggle, 65)
KAL_EMPTY_SERVER_MESSAGE(BlindStart, 67)
KAL_EMPTY_SERVER_MESSAGE(ConfusionStart, 68)
KAL_EMPTY_SERVER_MESSAGE(StationaryToggle, 79)
KAL_EMPTY_SERVER_MESSAGE(BlindEnd, 80)
KAL_EMPTY_SERVER_MESSAGE(ConfusionEnd, 81)
KAL_EMPTY_SERVER_MESSAGE(ImmobilizedToggle, 93)

}  // namespace kal
