#pragma once
// The orderly shutdown. Each subsystem hands in its own release call; they run in the
// fixed order below, then the process ends.
#include <functional>

namespace kal {

struct ShutdownSteps {
  using Step = std::function<void()>;
  Step ClearLoggedIn;
  Step StopEngine;
  Step SaveClientOptions;
  Step ReleaseCustomMessages;  // saves them
  Step ReleaseKeyBindings;     // saves them
  Step ReleaseSurfaceCache;
  Step ReleaseOverheadDialogs;
  Step ReleaseGuildDialogs;
  Step ReleaseAudio;
  Step ReleaseInventory;
  Step ReleaseActionTimers;
  Step ReleaseIncomingQueue;
  Step ReleaseOutgoingQueue;
  std::function<void(int)> SetShowTipsSetting;  // ShowTips field of the start-up record
  Step SaveStartupSettings;
  // Ends the process (platform teardown, then exit). When it returns (tests), so does
  // ShutdownClient.
  Step EndProcess;
};

ShutdownSteps& ShutdownHooks();

// Does not return in the client: EndProcess ends the process.
void ShutdownClient();

}  // namespace kal
