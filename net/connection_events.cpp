#include "net/connection_events.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/error_log.h"
#include "core/forms.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "net/dispatch.h"
#include "net/end_of_connection.h"
#include "net/queues.h"

namespace kal {
namespace {

// Sets a window's pointer only when the window exists; looking a window up must not
// create it.
void SetPointerIfLoaded(FormId form, MousePointer pointer) {
  if (Forms().IsLoaded(form)) Forms().Get(form).pointer = pointer;
}

// A full queue after dispatch holds the start of one message larger than the queue:
// make room for the rest, up to a bound.
bool GrowIncomingQueue(clsByteQueue& queue) {
  if (queue.Capacity() >= kMaxIncomingCapacity) return false;
  queue.SetCapacity(std::min(queue.Capacity() * 2, kMaxIncomingCapacity));
  return true;
}

}  // namespace

void OnSocketConnect() { Connection().SecondTimerEnabled = true; }

void OnSocketDataArrival(int32_t available) {
  IGameSocket* socket = GameSocket();
  if (!socket || available <= 0) return;
  clsByteQueue& queue = IncomingQueue();
  if (queue.FreeSpace() == 0 && !GrowIncomingQueue(queue)) {
    WriteErrorLog("Error en DataArrival. Número " +
                  std::to_string(clsByteQueue::NotEnoughSpaceErrCode) +
                  " Descripción: No hay suficiente espacio en el buffer.");
    EndOfConnection();
    return;
  }
  static std::vector<uint8_t> buffer;
  const int32_t room = std::min(available, queue.FreeSpace());
  if (buffer.size() < static_cast<size_t>(room)) buffer.resize(static_cast<size_t>(room));
  const int32_t read = socket->Read(buffer.data(), room);
  if (read <= 0) return;
  queue.WriteBlock(buffer.data(), read);
  HandleIncomingData();
}

void OnSocketError(int16_t code, const std::string& description) {
  if (code == kSocketErrInProgress) {
    MsgBox("Por favor espere, intentando completar conexion.", MsgBoxButtons::OK,
           MsgBoxIcon::Information, "Error");
    return;
  }
  MsgBox(description, MsgBoxButtons::OK, MsgBoxIcon::Information, "Error");
  IGameSocket* socket = GameSocket();
  const bool established = socket && socket->IsConnected();
  SetPointerIfLoaded(FormId::frmConnect, MousePointer::Arrow);
  Connection().SecondTimerEnabled = false;
  if (socket) socket->Disconnect();
  if (established) {
    EndOfConnection();  // the session ends as on a close
    return;
  }
  if (Forms().IsVisible(FormId::frmCrearPersonaje)) {
    SetPointerIfLoaded(FormId::frmCrearPersonaje, MousePointer::Default);
  } else {
    Forms().Show(FormId::frmConnect);
  }
}

void OnSocketClose() { EndOfConnection(); }

}  // namespace kal
