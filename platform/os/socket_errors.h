#pragma once
// Socket failures as the connection code reports them: a number in the range the game
// socket has always used (24000 + the classic socket error number) and a description
// for the player.
#include <cstdint>
#include <string>

namespace kal {

struct SocketError {
  int16_t code;
  std::string description;
};

SocketError SocketErrorFromErrno(int error);
// A getaddrinfo failure; `systemError` is the errno that went with EAI_SYSTEM.
SocketError SocketErrorFromLookup(int error, int systemError);

}  // namespace kal
