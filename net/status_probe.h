#pragma once
// The connect window's answer to "is the server there?": a second socket that connects
// to the game server and says nothing. Its outcome is the caption of the label OnOff.
#include <cstdint>
#include <string>

#include "net/socket.h"

namespace kal {

struct ServerStatusView {
  std::string caption;  // "Online" or "Offline"; empty until the first probe answers
  uint32_t color = 0;   // red + 256 * green + 65536 * blue
};

ServerStatusView& ServerStatus();

// Closes the probe if it is open and connects it again; run on each activation of the
// connect window.
void ProbeServerStatus();

// The probe socket's events.
SocketEvents StatusProbeEvents();

}  // namespace kal
