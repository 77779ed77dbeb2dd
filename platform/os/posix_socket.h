#pragma once
// The game socket over POSIX: non-blocking TCP, name resolution off the main thread,
// every look at the connection a zero-timeout poll.
#include <memory>

#include "net/socket.h"

namespace kal {

std::unique_ptr<IGameSocket> MakePosixSocket();

// Installs POSIX sockets as the game socket and the status-probe socket.
void StartPosixSockets();

}  // namespace kal
