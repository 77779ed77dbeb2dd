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

bool eventRaised = false;

// Each event a socket raises is something the windows may have to show.
SocketEvents Noted(SocketEvents events) {
  return {[f = std::move(events.connect)] { eventRaised = true; if (f) f(); },
          [f = std::move(events.read)](int32_t available) { eventRaised = true; if (f) f(available); },
          [f = std::move(events.error)](int16_t code, const std::string& description) {
            eventRaised = true;
            if (f) f(code, description);
          },
          [f = std::move(events.close)] { eventRaised = true; if (f) f(); }};
}

}  // namespace

void SocketStartup(std::unique_ptr<IGameSocket> game, std::unique_ptr<IGameSocket> probe) {
  if (game) {
    game->SetEvents(Noted({OnSocketConnect, OnSocketDataArrival, OnSocketError, OnSocketClose}));
  }
  if (probe) probe->SetEvents(Noted(StatusProbeEvents()));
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

bool PollSockets() {
  eventRaised = false;
  if (GameSocket()) GameSocket()->Poll();
  if (ProbeSocket()) ProbeSocket()->Poll();
  return eventRaised;
}

}  // namespace kal
