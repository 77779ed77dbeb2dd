#include "protocol/ping_writer.h"

#include "core/clock.h"
#include "core/session_state.h"
#include "net/outgoing.h"
#include "net/connection_send.h"
#include "protocol/messages/client_commands.h"

namespace kal {

void WritePing() {
  SessionState& session = Session();
  if (session.PingSentAt != 0) return;
  if (!SendMessage(ClientPing{})) return;
  FlushOutgoingQueue();
  const uint32_t now = GetTickCount();
  session.PingSentAt = now != 0 ? now : 1;  // 0 would read as "no ping outstanding"
}

}  // namespace kal
