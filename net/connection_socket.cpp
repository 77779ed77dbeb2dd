#include "net/connection_socket.h"

#include "core/forms.h"
#include "net/connection_events.h"
#include "net/dispatch.h"
#include "net/end_of_connection.h"
#include "net/status_probe.h"

namespace kal {
namespace {

std::unique_ptr<IGameSocket>& GameSlot() {
  static std::unique_ptr<IGameSocket> socket;
  return socket;
}

std::unique_ptr<IGameSocket>& ProbeSlot() {
  static std::unique_ptr<IGameSocket> socket;
  return socket;
}

}  // namespace

void SocketStartup(std::unique_ptr<IGameSocket> game, std::unique_ptr<IGameSocket> probe) {
  if (game) {
    game->SetEvents({OnSocketConnect, OnSocketDataArrival, OnSocketError, OnSocketClose});
  }
  if (probe) probe->SetEvents(StatusProbeEvents());
  // A message id without a handler leaves the rest of the stream uncuttable.
  SetStreamLostAction(EndOfConnection);
  GameSlot() = std::move(game);
  ProbeSlot() = std::move(probe);
  // Each time the connect window comes up it asks whether the server is there.
  static const bool probeOnShow = [] {
    Forms().OnShow(FormId::frmConnect, ProbeServerStatus);
    return true;
  }();
  (void)probeOnShow;
}

void SocketShutdown() {
  GameSlot().reset();
  ProbeSlot().reset();
}

IGameSocket* GameSocket() { return GameSlot().get(); }
IGameSocket* ProbeSocket() { return ProbeSlot().get(); }

void PollSockets() {
  if (GameSocket()) GameSocket()->Poll();
  if (ProbeSocket()) ProbeSocket()->Poll();
}

}  // namespace kal
