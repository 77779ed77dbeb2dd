#include "net/connection_open.h"

#include <vector>

#include "net/connection_address.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "net/end_of_connection.h"

namespace kal {
namespace {

std::vector<std::function<void()>>& OpenedActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}

}  // namespace

void OpenConnection() {
  IGameSocket* socket = GameSocket();
  if (!socket) return;
  if (socket->IsConnected()) {
    socket->Disconnect();
    socket->Reset();
  }
  ResetQueues();
  ResetConnectionState();
  for (const auto& action : OpenedActions()) action();
  socket->SetHost(GameServerHost());
  socket->SetPort(GameServerPort());
  socket->Connect();
}

void OnConnectionOpened(std::function<void()> action) {
  OpenedActions().push_back(std::move(action));
}

}  // namespace kal
