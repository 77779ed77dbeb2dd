#pragma once
// Client-integrity messages: their ids stay reserved and their layouts known, so that the
// server and the tests can read them.
#include <cstdint>
#include <string>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

using ClientVerProceso = NameMessage<4>;
using ClientVerCaptions = NameMessage<132>;

struct ClientProcessReport {
  static constexpr uint8_t kId = 20;
  std::string Report;
  template <class V>
  void Visit(V& v) { v(Report); }
};

struct ClientCaptionsReport {
  static constexpr uint8_t kId = 133;
  std::string Report;
  uint8_t Count{};
  template <class V>
  void Visit(V& v) { v(Report); v(Count); }
};

struct ClientCheatReport {
  static constexpr uint8_t kId = 17;
  std::string CharacterName, Reason;
  template <class V>
  void Visit(V& v) { v(CharacterName); v(Reason); }
};

struct ClientPatternReport {
  static constexpr uint8_t kId = 192;
  uint8_t Value{};
  template <class V>
  void Visit(V& v) { v(Value); }
};

}  // namespace kal
