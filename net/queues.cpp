/*
 * Function-local statics give each queue one instance, built on first call and shared by every
 * caller.
 */
#include "net/queues.h"

namespace kal {

clsByteQueue& IncomingQueue() {
  static clsByteQueue queue;
  return queue;
}

clsByteQueue& OutgoingQueue() {
  static clsByteQueue queue;
  return queue;
}

}  // namespace kal
