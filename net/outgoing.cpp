/*
 * QueueMessage puts an encoded message on the outgoing queue only when all of its bytes fit.
 * Otherwise it writes one log line with the id and the space error code, and reports false.
 */
#include "net/outgoing.h"

#include <string>

#include "core/error_log.h"
#include "net/queues.h"

namespace kal {

void LogUnqueuedMessage(uint8_t id, int32_t code, const char* reason) {
  WriteErrorLog(std::string("Error en QueueMessage. Número ") + std::to_string(code) +
                " Descripción: " +
                reason + " en paquete " + std::to_string(id));
}

bool QueueMessage(const std::vector<uint8_t>& bytes) {
  // An empty message counts as sent; with nothing to append, reading bytes[0] below would be out
  // of range.
  if (bytes.empty()) return true;
  clsByteQueue& queue = OutgoingQueue();
  if (bytes.size() > static_cast<size_t>(queue.FreeSpace())) {
    LogUnqueuedMessage(bytes[0], clsByteQueue::NotEnoughSpaceErrCode, "No hay suficiente espacio en el buffer.");
    return false;
  }
  queue.WriteBlock(bytes.data(), static_cast<int32_t>(bytes.size()));
  return true;
}

}  // namespace kal
