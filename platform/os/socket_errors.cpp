/*
 * Turns an errno or a getaddrinfo result into a SocketError, a code and a Spanish description for
 * the player. Known errors get fixed codes. Any other errno gets the generic code with the text of
 * strerror.
 */
#include "platform/os/socket_errors.h"

#include <netdb.h>

#include <cerrno>
#include <cstring>

#include "net/socket.h"

namespace kal {

SocketError SocketErrorFromErrno(int error) {
  switch (error) {
    // EALREADY shares the in-progress code, so a Connect made while one is under way is reported
    // as an operation in progress.
    case EINPROGRESS:
    case EALREADY:
      return {kSocketErrInProgress, "La operación está en curso."};
    case EISCONN:
      return {24056, "El socket ya está conectado."};
    case ENETDOWN:
      return {24050, "La red no está disponible."};
    case ENETUNREACH:
      return {24051, "No se puede llegar a la red."};
    case ECONNABORTED:
      return {24053, "La conexión fue interrumpida."};
    case ECONNRESET:
    case EPIPE:
      return {24054, "El servidor cerró la conexión."};
    case ETIMEDOUT:
      return {24060, "Se agotó el tiempo de espera de la conexión."};
    case ECONNREFUSED:
      return {24061, "El servidor rechazó la conexión."};
    case EHOSTUNREACH:
      return {24065, "No se puede llegar al servidor."};
    default:
      return {24000, std::string("Error de conexión: ") + std::strerror(error)};
  }
}

SocketError SocketErrorFromLookup(int error, int systemError) {
  // EAI_SYSTEM defers to its errno, EAI_AGAIN is a temporary failure, and any other lookup result
  // is reported as not found.
  if (error == EAI_SYSTEM) return SocketErrorFromErrno(systemError);
  if (error == EAI_AGAIN) return {24002, "No se pudo resolver el nombre del servidor por ahora."};
  return {24001, "No se encontró el servidor."};
}

}  // namespace kal
