#pragma once
// What the client does on each event of the game socket.
#include <cstdint>
#include <string>

namespace kal {

void OnSocketConnect();
// Reads what fits into IncomingQueue and dispatches it.
void OnSocketDataArrival(int32_t available);
void OnSocketError(int16_t code, const std::string& description);
void OnSocketClose();

// The most IncomingQueue may grow to while one message does not fit into it.
inline constexpr int32_t kMaxIncomingCapacity = 1 << 20;

}  // namespace kal
