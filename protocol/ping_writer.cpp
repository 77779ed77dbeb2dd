#include "protocol/ping_writer.h"

#include "core/clock.h"
#include "core/session_state.h"
#include "net/outgoing.h"
#include "net/connection_send.h"
#include "protocol/messages/client_commands.h"

namespace kal {

namespace {

// A server that never answers must not grow the list without end.
constexpr size_t kMaxUnansweredPings = 16;

}  // namespace

void WritePing() {
  SessionState& session = Session();
  if (session.PingSentAt != 0) return;
  if (!SendMessage(ClientPing{})) return;
  FlushOutgoingQueue();
  const uint32_t now = GetTickCount();
  session.PingSentAt = now != 0 ? now : 1;  // 0 would read as "no ping outstanding"
  session.PingsUnanswered.push_back(now);
  if (session.PingsUnanswered.size() > kMaxUnansweredPings) session.PingsUnanswered.pop_front();
}

}  // namespace kal
