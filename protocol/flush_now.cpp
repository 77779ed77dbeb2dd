/*
 * Flushes the outgoing queue through the main loop hook, when one is set.
 */
#include "protocol/flush_now.h"

#include "core/main_loop.h"

namespace kal {

void FlushNow() {
  if (MainLoopHooks().FlushOutgoingQueue) MainLoopHooks().FlushOutgoingQueue();
}

}  // namespace kal
