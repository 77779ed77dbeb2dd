#pragma once
// Client messages leave through OutgoingQueue, each appended whole or not at all: a
// message cut short would shift every later byte the server reads.
#include <cstdint>
#include <exception>
#include <vector>

#include "net/wire.h"

namespace kal {

inline constexpr int32_t kOverflowErrCode = 6;

// Appends the encoded message to OutgoingQueue when all of it fits. When it does not,
// nothing is appended, the support log gets one line (the id, never the payload)
// and the result is false.
bool QueueMessage(const std::vector<uint8_t>& bytes);

// The log line of a message that could not be queued.
void LogUnqueuedMessage(uint8_t id, int32_t code, const char* reason);

// Encodes and queues a declared message; one that cannot be encoded (a text too long
// for its prefix) is logged and dropped like one that does not fit.
template <class M>
bool SendMessage(const M& message) {
  std::vector<uint8_t> bytes;
  try {
    bytes = EncodeMessage(message);
  } catch (const std::exception& e) {
    LogUnqueuedMessage(M::kId, kOverflowErrCode, e.what());
    return false;
  }
  return QueueMessage(bytes);
}

}  // namespace kal
