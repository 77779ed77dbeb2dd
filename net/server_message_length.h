#pragma once
// Where the server message at the front of a stream ends, without handling it: for a
// program that reads the server's stream as a client but keeps none of the client's state.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kal {

// The length of the whole message at the front of `data`; nothing while it is incomplete.
// Throws BadMessage for an id no server message has, or a message that cannot be read.
std::optional<size_t> ServerMessageLength(const uint8_t* data, size_t size);

}  // namespace kal
