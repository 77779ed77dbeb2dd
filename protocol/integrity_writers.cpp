/*
 * Each function copies its text arguments into owned strings and sends one client-integrity
 * message. The message carries exactly its parameters, in parameter order, and none of them is
 * checked or changed.
 */
#include "protocol/integrity_writers.h"

#include <string>

#include "net/outgoing.h"
#include "protocol/messages/client_integrity.h"

namespace kal {

void WriteVerProceso(std::string_view userName) { SendMessage(ClientVerProceso{std::string(userName)}); }
void WriteVerCaptions(std::string_view userName) {
  SendMessage(ClientVerCaptions{std::string(userName)});
}
void WriteProcessReport(std::string_view report) {
  SendMessage(ClientProcessReport{std::string(report)});
}
// The count travels as given beside the report; it is not derived from the report here.
void WriteCaptionsReport(std::string_view report, uint8_t count) {
  SendMessage(ClientCaptionsReport{std::string(report), count});
}
void WriteCheatReport(std::string_view characterName, std::string_view reason) {
  SendMessage(ClientCheatReport{std::string(characterName), std::string(reason)});
}
void WritePatternReport(uint8_t value) { SendMessage(ClientPatternReport{value}); }

}  // namespace kal
