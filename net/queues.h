#pragma once
#include "net/byte_queue.h"

namespace kal {

// The two long-lived queues: bytes received and not yet handled, messages not yet sent.
clsByteQueue& IncomingQueue();
clsByteQueue& OutgoingQueue();

}  // namespace kal
