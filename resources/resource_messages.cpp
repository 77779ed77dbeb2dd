#include "resources/resource_messages.h"

#include <system_error>

#include "core/dialogs.h"

namespace kal {
namespace {

ResourceMessageSink& Sink() {
  static ResourceMessageSink sink;
  return sink;
}

}  // namespace

ResourceFailure FailureFromErrno(int error) {
  return {error, std::generic_category().message(error)};
}

std::string ReasonText(const ResourceFailure& failure) {
  return "Razón: " + std::to_string(failure.number) + " : " + failure.description;
}

void SetResourceMessageSink(ResourceMessageSink sink) { Sink() = std::move(sink); }

void ShowResourceMessage(const std::string& text, const std::string& title) {
  if (Sink()) {
    Sink()(text, title);
    return;
  }
  MsgBox(text, MsgBoxButtons::OK, MsgBoxIcon::Critical, title);
}

void ShowResourceMessage(const std::string& text) { ShowResourceMessage(text, kAppTitle); }

}  // namespace kal
