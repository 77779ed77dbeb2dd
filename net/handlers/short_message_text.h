#pragma once
#include <string>

#include "net/messages/server_chat.h"

namespace kal {

// The text a ShortMsj composes; empty for a number without a text. A spell outside the
// spell table makes the message fail (BadMessage).
std::string ShortMessageText(const MsgShortMsj& m);

}  // namespace kal
