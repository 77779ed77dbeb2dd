#pragma once
// The two sockets of the client: the game connection and the server-status probe.
#include <memory>

#include "net/socket.h"

namespace kal {

// Installs the sockets (once, during start-up) and wires their events to the
// connection's and the probe's handlers.
void SocketStartup(std::unique_ptr<IGameSocket> game, std::unique_ptr<IGameSocket> probe);
// Releases both sockets (at shutdown).
void SocketShutdown();

// Null before start-up and after shutdown.
IGameSocket* GameSocket();
IGameSocket* ProbeSocket();

// Raises the sockets' pending events; called once per main-loop pass. True when any
// was raised.
bool PollSockets();

}  // namespace kal
