/*
 * Chat message shapes: most are TextMessage aliases that differ only in their id. The whisper puts
 * the target's character index ahead of the text.
 */
#pragma once
// Client messages of chat.
#include <cstdint>
#include <string>

#include "protocol/messages/client_message_shapes.h"

namespace kal {

using ClientTalk = TextMessage<15>;
using ClientYell = TextMessage<16>;
using ClientCMsg = TextMessage<119>;
using ClientPMsg = TextMessage<120>;
using ClientBMsg = TextMessage<124>;
using ClientGlobal = TextMessage<91>;
using ClientPlayerTradeChat = TextMessage<11>;

struct ClientWhisper {
  static constexpr uint8_t kId = 18;
  int16_t CharIndex{};
  std::string Text;
  template <class V>
  void Visit(V& v) { v(CharIndex); v(Text); }
};

}  // namespace kal
