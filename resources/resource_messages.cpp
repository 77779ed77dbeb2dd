/*
 * Turns system error numbers into ResourceFailure values with Spanish text where it is known,
 * formats them as reasons, and sends user messages either to an installed sink or to a critical
 * message box. The sink is a single process-wide function object that SetResourceMessageSink
 * replaces.
 */
#include "resources/resource_messages.h"

#include <cerrno>
#include <system_error>

#include "core/dialogs.h"

namespace kal {
namespace {

ResourceMessageSink& Sink() {
  // A function-local static, so it is built on first use and not in any particular order with
  // other globals.
  static ResourceMessageSink sink;
  return sink;
}

// The system errors a player meets with resource files, in the player's language; any
// other keeps the C library's words.
const char* SpanishDescription(int error) {
  switch (error) {
    case ENOENT: return "No se encontró el archivo o la carpeta";
    case EACCES:
    case EPERM: return "Permiso denegado";
    case ENOSPC: return "No queda espacio en el disco";
    case EIO: return "Error de lectura o escritura en el disco";
    case EMFILE:
    case ENFILE: return "Demasiados archivos abiertos";
    case EISDIR: return "Es una carpeta";
    case EROFS: return "El disco es de solo lectura";
    case EFBIG: return "Archivo demasiado grande";
    default: return nullptr;
  }
}

}  // namespace

ResourceFailure FailureFromErrno(int error) {
  // A null from the table falls back to the generic category's own message.
  if (const char* spanish = SpanishDescription(error)) return {error, spanish};
  return {error, std::generic_category().message(error)};
}

std::string ReasonText(const ResourceFailure& failure) {
  // For example, {2, "No se encontró el archivo o la carpeta"} becomes "Razón: 2 : No se encontró
  // el archivo o la carpeta".
  return "Razón: " + std::to_string(failure.number) + " : " + failure.description;
}

void SetResourceMessageSink(ResourceMessageSink sink) { Sink() = std::move(sink); }

void ShowResourceMessage(const std::string& text, const std::string& title) {
  // An empty std::function tests false, so clearing the sink brings back the message box.
  if (Sink()) {
    Sink()(text, title);
    return;
  }
  MsgBox(text, MsgBoxButtons::OK, MsgBoxIcon::Critical, title);
}

void ShowResourceMessage(const std::string& text) { ShowResourceMessage(text, kAppTitle); }

}  // namespace kal
