// Client-integrity requests, reports and measures, and the messages read without use.
#include "core/forms.h"
#include "core/views/staff_windows.h"
#include "net/dispatch.h"
#include "net/handlers/rest_registration.h"
#include "net/messages/server_rest_staff.h"
#include "net/queues.h"
#include "net/wire.h"
#include "protocol/integrity_writers.h"

namespace kal {
namespace {

// This client lists no processes and no window captions: the reports go back empty.
void HandleCaptionsRequest() {
  // The request carries nothing that is used, and the reply is an empty caption text with a count
  // of 0.
  ReadMessage<MsgCaptionsRequest>(IncomingQueue());
  WriteCaptionsReport("", 0);
}

void HandleIdentityRequest() {
  ReadMessage<MsgIdentityRequest>(IncomingQueue());
  // Answered with an empty process report, in the same way as the caption request.
  WriteProcessReport("");
}

void HandleShowCaptions() {
  const auto m = ReadMessage<MsgShowCaptions>(IncomingQueue());
  IntegrityView& v = StaffWindows().Integrity;
  // Report text and count are stored as sent, and then the window is shown over the main form.
  v.Report = m.Report;
  v.Count = m.Count;
  Forms().Show(FormId::frmCaptions, FormId::frmMain);
}

void HandlePunishment() {
  const auto m = ReadMessage<MsgPunishment>(IncomingQueue());
  IntegrityView& v = StaffWindows().Integrity;
  v.LastPunishment = m.Kind;
  // Only the latest kind is kept, while the counter grows by one for every punishment message.
  ++v.PunishmentsReceived;
}

// These three read their message and keep nothing from it.
void HandleIgnoredNotice() { ReadMessage<MsgIgnoredNotice>(IncomingQueue()); }
void HandleNoOperation() { ReadMessage<MsgNoOperation>(IncomingQueue()); }
void HandleIgnoredBoolean() { ReadMessage<MsgIgnoredBoolean>(IncomingQueue()); }

}  // namespace

// Registers all seven integrity and ignored-message handlers.
void RegisterIntegrityHandlers() {
  RegisterHandler<MsgCaptionsRequest>(HandleCaptionsRequest);
  RegisterHandler<MsgIdentityRequest>(HandleIdentityRequest);
  RegisterHandler<MsgShowCaptions>(HandleShowCaptions);
  RegisterHandler<MsgPunishment>(HandlePunishment);
  RegisterHandler<MsgIgnoredNotice>(HandleIgnoredNotice);
  RegisterHandler<MsgNoOperation>(HandleNoOperation);
  RegisterHandler<MsgIgnoredBoolean>(HandleIgnoredBoolean);
}

}  // namespace kal
