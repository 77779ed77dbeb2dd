#include "net/dispatch.h"

#include <array>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "core/error_log.h"
#include "net/queues.h"
#include "net/wire.h"

namespace kal {
namespace {

struct Registration {
  MessageHandler handler = nullptr;
  IncompleteCheck incomplete = nullptr;
};

std::array<Registration, 256> g_handlers{};
std::function<void()> g_streamLostAction;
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

struct Failure {
  int64_t code;
  std::string description;
};

enum class Outcome { Handled, Incomplete, Lost };

// Runs one handler. A failure after the handler took its message is logged and the
// stream goes on after it; a failure before it took anything leaves the message's end
// unknown, and the stream can only be lost.
Outcome RunHandler(MessageHandler handler, uint8_t id, clsByteQueue& queue) {
  const int64_t removedBefore = queue.Removed();
  std::optional<Failure> failure;
  try {
    handler();
  } catch (const NotEnoughData&) {
    return Outcome::Incomplete;
  } catch (const BadMessage& e) {
    failure = Failure{e.Code(), e.what()};
  } catch (const std::exception& e) {
    failure = Failure{5, e.what()};
  } catch (...) {
    failure = Failure{5, "Error desconocido"};
  }
  if (queue.Removed() == removedBefore) {
    const std::string why = failure ? failure->description : "El mensaje no se leyó";
    LogDispatchError(failure ? failure->code : 5,
                     "Mensaje ilegible: " + why + ". Datos: " + HexHead(queue, 32), id);
    return Outcome::Lost;
  }
  if (failure) LogDispatchError(failure->code, failure->description, id);
  return Outcome::Handled;
}

}  // namespace

void RegisterHandler(uint8_t id, MessageHandler handler, IncompleteCheck incomplete) {
  g_handlers[id] = {handler, incomplete};
}
MessageHandler HandlerFor(uint8_t id) { return g_handlers[id].handler; }
void ClearHandlers() { g_handlers.fill({}); }
void SetStreamLostAction(std::function<void()> action) { g_streamLostAction = std::move(action); }

void HandleIncomingData() {
  // Bytes that arrive while a handler runs are handled by this same loop afterwards.
  if (g_dispatching) return;
  g_dispatching = true;
  clsByteQueue& queue = IncomingQueue();
  bool lost = false;
  while (queue.Length() > 0) {
    const uint8_t id = queue.Data()[0];
    const Registration& registered = g_handlers[id];
    if (!registered.handler) {
      LogDispatchError(0, "Paquete desconocido. Datos: " + HexHead(queue, 32), id);
      lost = true;
      break;
    }
    // Most reads end inside a message: waiting for its rest needs no failed parse.
    if (registered.incomplete &&
        registered.incomplete(queue.Data(), static_cast<size_t>(queue.Length()))) {
      break;
    }
    const int32_t before = queue.Length();
    const Outcome outcome = RunHandler(registered.handler, id, queue);
    if (outcome == Outcome::Lost) {
      lost = true;
      break;
    }
    // Incomplete: wait for more, unless more came in while the handler ran.
    if (outcome == Outcome::Incomplete && queue.Length() == before) break;
  }
  g_dispatching = false;
  if (lost && g_streamLostAction) g_streamLostAction();
}

}  // namespace kal
