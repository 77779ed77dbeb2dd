#pragma once
// Server messages of the game-master tools and of client integrity, and the messages the
// client reads without using.
#include <cstdint>
#include <string>

#include "net/messages/server_empty_message.h"

namespace kal {

KAL_EMPTY_SERVER_MESSAGE(StaffPanelWindow, 108)

struct MsgPlayerNameList {
  static constexpr uint8_t kId = 109;
  std::string Names;
  template <class V> void Visit(V& v) { v(Names); }
};

struct MsgSummonList {
  static constexpr uint8_t kId = 106;
  std::string Creatures;
  template <class V> void Visit(V& v) { v(Creatures); }
};

struct MsgHelpRequestsWindow {
  static constexpr uint8_t kId = 107;
  std::string Requests;
  template <class V> void Visit(V& v) { v(Requests); }
};

KAL_EMPTY_SERVER_MESSAGE(SearchWindow, 140)

struct MsgSearchResult {
  static constexpr uint8_t kId = 141;
  int16_t Number{};
  bool IsObject{};
  std::string Text;
  template <class V> void Visit(V& v) { v(Number); v(IsObject); v(Text); }
};

struct MsgFollowPanelToggle {
  static constexpr uint8_t kId = 121;
  bool Open{};
  template <class V> void Visit(V& v) { v(Open); }
};

struct MsgFollowPanelStats {
  static constexpr uint8_t kId = 120;
  int16_t First{}, Second{}, Third{}, Fourth{};
  template <class V> void Visit(V& v) { v(First); v(Second); v(Third); v(Fourth); }
};

KAL_EMPTY_SERVER_MESSAGE(CaptionsRequest, 102)
KAL_EMPTY_SERVER_MESSAGE(IdentityRequest, 111)

// A user's window report forwarded to a game master, as the user's client sent it.
struct MsgShowCaptions {
  static constexpr uint8_t kId = 103;
  std::string Report;
  uint8_t Count{};
  template <class V> void Visit(V& v) { v(Report); v(Count); }
};

// The measure travels as a sub-type byte after the id.
struct MsgPunishment {
  static constexpr uint8_t kId = 126;
  uint8_t Kind{};
  template <class V> void Visit(V& v) { v(Kind); }
};

struct MsgIgnoredNotice {
  static constexpr uint8_t kId = 69;
  std::string Text;
  int16_t Value{};
  template <class V> void Visit(V& v) { v(Text); v(Value); }
};

KAL_EMPTY_SERVER_MESSAGE(NoOperation, 76)

struct MsgIgnoredBoolean {
  static constexpr uint8_t kId = 98;
  bool Value{};
  template <class V> void Visit(V& v) { v(Value); }
};

}  // namespace kal
