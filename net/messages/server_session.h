/*
 * Declares the session messages. Each has a fixed layout: single values, plus an index for the
 * long echo value. MsgAccountCharacters always carries eight entries, each a name and four bytes.
 */
#pragma once
// Server messages that start and end the game and hand out echo values.
#include <array>
#include <cstdint>
#include <string>

#include "net/messages/server_empty_message.h"

namespace kal {

struct MsgGameStart {
  static constexpr uint8_t kId = 7;
  uint8_t Echo{};
  template <class V> void Visit(V& v) { v(Echo); }
};

KAL_EMPTY_SERVER_MESSAGE(GameEnd, 13)

struct MsgAccountCharacters {
  static constexpr uint8_t kId = 139;
  struct Entry {
    std::string Name;
    // Unused is still read and written, so that Class, Level and Race stay at their places on the
    // wire.
    uint8_t Unused{}, Class{}, Level{}, Race{};
  };
  // All eight entries travel whatever the number of characters.
  std::array<Entry, 8> Entries{};
  template <class V> void Visit(V& v) {
    for (Entry& e : Entries) { v(e.Name); v(e.Unused); v(e.Class); v(e.Level); v(e.Race); }
  }
};

struct MsgSetEchoByte {
  static constexpr uint8_t kId = 142;
  uint8_t Value{};
  template <class V> void Visit(V& v) { v(Value); }
};

struct MsgSetEchoLong {
  static constexpr uint8_t kId = 138;
  uint8_t Index{};
  int32_t Value{};
  template <class V> void Visit(V& v) { v(Index); v(Value); }
};

struct MsgServerSlotIndex {
  static constexpr uint8_t kId = 38;
  int16_t Slot{};
  template <class V> void Visit(V& v) { v(Slot); }
};

struct MsgExchangePointsSet {
  static constexpr uint8_t kId = 127;
  int32_t Points{};
  template <class V> void Visit(V& v) { v(Points); }
};

}  // namespace kal
