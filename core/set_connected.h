#pragma once
// Entering the game: the account windows give way to the game window.
#include <functional>
#include <string>

namespace kal {

struct SetConnectedSteps {
  std::function<void()> MarkConnected;  // Connected := true
  std::function<std::string()> UserCharacterName;
  std::function<void(const std::string&)> SetNameLabels;  // Label8(0..4)
  std::function<int()> UserStaffRank;
  std::function<void(bool)> ShowStaffShortcuts;
  std::function<void(int, bool)> ControlSM;  // macro indicators of the game window
  std::function<void()> ClearMovementHeld;
  std::function<void()> ResetServerEchoLongs;
};

SetConnectedSteps& SetConnectedHooks();

// Called by the logged-in handler. A failing step is logged, and the rest skipped.
void SetConnected();

}  // namespace kal
