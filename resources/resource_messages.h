#pragma once
// How archive and patch operations tell the user what went wrong. The client shows the
// texts in non-blocking message boxes; the pack tool prints them instead.
#include <functional>
#include <string>
#include <string_view>

namespace kal {

// An error number and its description, as the "Razón: n : text" part of a message.
struct ResourceFailure {
  int number = 0;
  std::string description;
};

ResourceFailure FailureFromErrno(int error);
// "Razón: " + number + " : " + description
std::string ReasonText(const ResourceFailure& failure);

using ResourceMessageSink = std::function<void(const std::string& text, const std::string& title)>;

// Replaces where messages go; an empty sink restores the message box.
void SetResourceMessageSink(ResourceMessageSink sink);
void ShowResourceMessage(const std::string& text, const std::string& title);
// A message under the application's title.
void ShowResourceMessage(const std::string& text);

}  // namespace kal
