#include "net/status_probe.h"

#include <vector>

#include "core/console.h"
#include "net/connection_address.h"
#include "net/connection_socket.h"

namespace kal {

ServerStatusView& ServerStatus() {
  static ServerStatusView view;
  return view;
}

void ProbeServerStatus() {
  IGameSocket* probe = ProbeSocket();
  if (!probe) return;
  if (!probe->IsClosed()) {
    probe->Disconnect();
    probe->Reset();
  }
  probe->SetHost(GameServerHost());
  probe->SetPort(GameServerPort());
  probe->Connect();
}

SocketEvents StatusProbeEvents() {
  SocketEvents events;
  events.connect = [] { ServerStatus() = {"Online", RGB(0, 255, 0)}; };
  events.error = [](int16_t, const std::string&) {
    ServerStatus() = {"Offline", RGB(255, 0, 0)};
    if (ProbeSocket()) ProbeSocket()->Reset();
  };
  // The probe expects nothing; whatever the server sends it is read and dropped so the
  // socket does not report it again on every pass.
  events.read = [](int32_t available) {
    std::vector<uint8_t> sink(static_cast<size_t>(available));
    if (ProbeSocket()) ProbeSocket()->Read(sink.data(), available);
  };
  events.close = [] {
    if (ProbeSocket()) ProbeSocket()->Reset();
  };
  return events;
}

}  // namespace kal
