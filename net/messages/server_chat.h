/*
 * Declares the wire layout of server messages that carry texts or pick them by number. Each struct
 * pairs a one-byte id with a Visit that hands its fields to a visitor. Every visitor runs the same
 * Visit, so the order of the v(...) calls is the byte order of the message. MsgShortMsj and
 * MsgCombatNotice read a selector first and let its value decide which fields follow; the others
 * read a fixed list.
 */
#pragma once
// Server messages that carry or select texts: console lines, numbered texts, combat
// notices, overhead speech and message windows.
#include <cstdint>
#include <string>

#include "net/messages/server_empty_message.h"

namespace kal {

struct MsgConsoleLine {
  static constexpr uint8_t kId = 35;
  std::string Text;
  uint8_t Font{};
  template <class V> void Visit(V& v) { v(Text); v(Font); }
};

struct MsgClanChatLine {
  static constexpr uint8_t kId = 36;
  std::string Text;
  template <class V> void Visit(V& v) { v(Text); }
};

struct MsgPlayerTradeChat {
  static constexpr uint8_t kId = 23;
  std::string Text;
  uint8_t Font{};
  template <class V> void Visit(V& v) { v(Text); v(Font); }
};

// A fixed text chosen by number; some numbers carry a spell, a count, an amount or a name.
struct MsgShortMsj {
  static constexpr uint8_t kId = 3;
  int16_t Number{};
  uint8_t Font{};
  int16_t Spell{};
  int16_t Count{};   // minutes, kills, objects
  int32_t Amount{};  // gold, experience
  std::string Name;  // player or event
  // Number and Font always come first, and Number alone decides the rest. For example, 59 adds
  // Amount and then Name, 19 adds only Count, and a number with no case, such as 5, ends the
  // message after Font. Fields that are not visited keep their zero or empty defaults.
  template <class V> void Visit(V& v) {
    v(Number); v(Font);
    switch (Number) {
      case 0: case 2: v(Spell); v(Name); break;
      case 1: case 3: case 4: v(Spell); break;
      case 19: case 32: case 63: case 67: case 68: v(Count); break;
      case 20: case 28: case 29: case 69: v(Count); v(Name); break;
      case 25: case 30: case 49: case 51: case 52: case 56: case 57: case 62: v(Name); break;
      case 54: case 55: case 58: v(Amount); break;
      case 59: v(Amount); v(Name); break;
      default: break;
    }
  }
};

struct MsgCombatNotice {
  static constexpr uint8_t kId = 117;
  uint8_t SubType{};
  int16_t CharIndex{};
  uint8_t Part{};      // body part, action or number of maps
  int16_t Damage{};    // damage or seconds
  int32_t Amount{};    // damage or experience
  std::string Destination;
  template <class V> void Visit(V& v) {
    v(SubType);
    // SubType picks the layout. For example, 17 and 18 carry CharIndex, Part and Damage, while 23
    // carries Part, Damage and the Destination text. Any other subtype is the id byte and SubType
    // alone.
    switch (SubType) {
      case 14: v(Part); v(Damage); break;
      case 15: case 22: v(Amount); break;
      case 16: case 21: v(CharIndex); break;
      case 17: case 18: v(CharIndex); v(Part); v(Damage); break;
      case 19: v(Part); break;
      case 20: v(CharIndex); v(Amount); break;
      case 23: v(Part); v(Damage); v(Destination); break;
      default: break;
    }
  }
};

KAL_EMPTY_SERVER_MESSAGE(PingReply, 99)

struct MsgOverheadSpeech {
  static constexpr uint8_t kId = 34;
  std::string Text;
  int16_t CharIndex{};
  uint8_t Red{}, Green{}, Blue{};
  // Text comes before CharIndex here, while MsgPalabrasMagicas starts with CharIndex, so the two
  // layouts are not interchangeable.
  template <class V> void Visit(V& v) { v(Text); v(CharIndex); v(Red); v(Green); v(Blue); }
};

struct MsgPalabrasMagicas {
  static constexpr uint8_t kId = 5;
  int16_t CharIndex{};
  uint8_t Spell{}, Red{}, Green{}, Blue{};
  template <class V> void Visit(V& v) { v(CharIndex); v(Spell); v(Red); v(Green); v(Blue); }
};

struct MsgDescNpcs {
  static constexpr uint8_t kId = 4;
  int16_t CharIndex{}, Npc{};
  template <class V> void Visit(V& v) { v(CharIndex); v(Npc); }
};

KAL_EMPTY_SERVER_MESSAGE(ClearOverheadTexts, 8)

struct MsgClearCharOverheadText {
  static constexpr uint8_t kId = 9;
  int16_t CharIndex{};
  template <class V> void Visit(V& v) { v(CharIndex); }
};

struct MsgMessageWindow {
  static constexpr uint8_t kId = 37;
  std::string Text;
  template <class V> void Visit(V& v) { v(Text); }
};

struct MsgErrorWindow {
  static constexpr uint8_t kId = 66;
  std::string Text;
  template <class V> void Visit(V& v) { v(Text); }
};

}  // namespace kal
