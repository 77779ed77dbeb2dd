#include "net/dispatch.h"

#include <array>
#include <cstdio>
#include <exception>
#include <string>

#include "core/error_log.h"
#include "net/queues.h"
#include "net/wire.h"

namespace kal {
namespace {

std::array<MessageHandler, 256> g_handlers{};
std::function<void()> g_unknownMessageAction;
bool g_dispatching = false;

std::string HexHead(const clsByteQueue& queue, int32_t count) {
  std::string out;
  const int32_t n = queue.Length() < count ? queue.Length() : count;
  for (int32_t i = 0; i < n; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", queue.Data()[i]);
    if (i > 0) out += ' ';
    out += hex;
  }
  return out;
}

void LogDispatchError(int64_t code, const std::string& description, uint8_t id) {
  WriteErrorLog("Error en HandleIncomingData. Número " + std::to_string(code) +
                " Descripción: " + description + " en paquete " + std::to_string(id));
}

}  // namespace

void RegisterHandler(uint8_t id, MessageHandler handler) { g_handlers[id] = handler; }
MessageHandler HandlerFor(uint8_t id) { return g_handlers[id]; }
void ClearHandlers() { g_handlers.fill(nullptr); }
void SetUnknownMessageAction(std::function<void()> action) {
  g_unknownMessageAction = std::move(action);
}

void HandleIncomingData() {
  // Bytes that arrive while a handler runs are handled by this same loop afterwards.
  if (g_dispatching) return;
  g_dispatching = true;
  clsByteQueue& queue = IncomingQueue();
  while (queue.Length() > 0) {
    const uint8_t id = queue.PeekByte();
    const MessageHandler handler = g_handlers[id];
    if (!handler) {
      LogDispatchError(0, "Paquete desconocido. Datos: " + HexHead(queue, 32), id);
      g_dispatching = false;
      if (g_unknownMessageAction) g_unknownMessageAction();
      return;
    }
    const int32_t before = queue.Length();
    try {
      handler();
    } catch (const NotEnoughData&) {
      // Incomplete: wait for more, unless more came in while the handler ran.
      if (queue.Length() > before) continue;
      break;
    } catch (const BadMessage& e) {
      LogDispatchError(e.Code(), e.what(), id);
    } catch (const std::exception& e) {
      LogDispatchError(5, e.what(), id);
    } catch (...) {
      LogDispatchError(5, "Error desconocido", id);
    }
    // A failed message counts as consumed: never stop on the same bytes twice.
    if (queue.Length() == before && queue.Length() > 0) queue.Consume(1);
  }
  g_dispatching = false;
}

}  // namespace kal
