#pragma once
// Telling a whole server message by its id and reading it.
#include <cstdint>
#include <vector>

#include "net/wire.h"

namespace kal::bots {

template <class M>
bool Is(const std::vector<uint8_t>& message) {
  return !message.empty() && message[0] == M::kId;
}

template <class M>
M Decode(const std::vector<uint8_t>& message) {
  WireReader r(message.data(), message.size());
  return DecodeMessage<M>(r);
}

}  // namespace kal::bots
