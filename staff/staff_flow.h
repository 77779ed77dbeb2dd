#pragma once
// The questions a staff button asks before it acts: the panel's user, up to two input
// boxes and a Yes/No box titled "Atencion!". Each box takes a continuation, so a button
// only starts the chain; the last answer runs the button's work.
#include <string>
#include <string_view>

namespace kal {

struct StaffAnswers {
  std::string user;    // the panel's user box
  std::string first;   // the first input box's answer
  std::string second;  // the second input box's answer
};

// An empty answer stops the button, may be sent as it is, or stops it only once every box
// has been answered (the IP ban asks its reason before it looks at the address).
enum class EmptyAnswer : uint8_t { Stops, Allowed, StopsAfterAll };

struct StaffQuestion {
  std::string_view prompt;  // empty: no input box
  std::string_view title;
  bool titleNamesUser = false;  // the title is followed by the user's name
  EmptyAnswer empty = EmptyAnswer::Stops;
};

struct StaffFlow {
  bool needsUser = false;
  StaffQuestion first, second;
  // The Yes/No question, or nullptr for none.
  std::string (*confirm)(const StaffAnswers&) = nullptr;
  void (*work)(const StaffAnswers&) = nullptr;
};

inline constexpr const char* kStaffConfirmTitle = "Atencion!";

// Runs the flow with `user` as the panel's user box. An empty user stops a flow that needs
// one before anything is asked.
void RunStaffFlow(const StaffFlow& flow, std::string user);

}  // namespace kal
