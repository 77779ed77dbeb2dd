/*
 * Restarts the game socket: a connected socket is disconnected and reset, the queues and
 * connection state are cleared, and the socket then connects to the configured host and port.
 */
#include "net/connection_open.h"

#include "net/connection_address.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "net/end_of_connection.h"

namespace kal {

void OpenConnection() {
  IGameSocket* socket = GameSocket();
  if (!socket) return;
  if (socket->IsConnected()) {
    socket->Disconnect();
    socket->Reset();
  }
  ResetQueues();
  ResetConnectionState();
  socket->SetHost(GameServerHost());
  socket->SetPort(GameServerPort());
  socket->Connect();
}

}  // namespace kal
