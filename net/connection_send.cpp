/*
 * FlushOutgoingQueue skips the socket when nothing is queued. SendRawData consumes only the bytes
 * the socket accepted, so a partial write resumes at the right byte.
 */
#include "net/connection_send.h"

#include "net/connection_socket.h"
#include "net/queues.h"

namespace kal {

void FlushOutgoingQueue() {
  if (OutgoingQueue().Length() == 0) return;
  SendRawData();
}

void SendRawData() {
  clsByteQueue& queue = OutgoingQueue();
  IGameSocket* socket = GameSocket();
  if (!socket || socket->IsClosed()) {
    queue.Clear();
    return;
  }
  if (!socket->IsWritable()) return;
  const int32_t sent = socket->Write(queue.Data(), queue.Length());
  if (sent > 0) queue.Consume(sent);
}

}  // namespace kal
