#pragma once
// Every client message the client can send, by id (and sub-id or operation name): what a
// reader of the client's stream (the demo server, the tests) needs to cut it into messages.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "net/wire.h"

namespace kal {

// The length of the whole client message at the head of `data`; nothing when it is
// incomplete. Throws BadMessage for an id, sub-id or operation that no message declares.
std::optional<size_t> ClientMessageLength(const uint8_t* data, size_t size);

// Id and sub-id (-1 for messages without one) of every declared message but the account
// operations (id 123).
std::vector<std::pair<uint8_t, int>> DeclaredClientMessages();

}  // namespace kal
