/*
 * Runs the shutdown hooks in one fixed order, each through Call. Call skips an empty hook and
 * swallows any exception, so one failing subsystem cannot stop the rest. The form unload and the
 * tips value have their own guards.
 */
#include "core/shutdown.h"

#include <cstdlib>
#include <string>

#include "core/console.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/startup_loading_window.h"

namespace kal {
namespace {

void Call(const ShutdownSteps::Step& step) {
  if (!step) return;
  try {
    step();
  } catch (...) {
  }
}

// std::stoi reads leading digits, so "1" and " 1x" both give 1; an empty, non-numeric or
// out-of-range value gives 0.
int TipsSettingValue() {
  try {
    return std::stoi(Process().TipsEnabled);
  } catch (...) {
    return 0;
  }
}

}  // namespace

ShutdownSteps& ShutdownHooks() {
  static ShutdownSteps steps;
  return steps;
}

void ShutdownClient() {
  ShutdownSteps& hooks = ShutdownHooks();
  Call(hooks.ClearLoggedIn);
  AddToConsole(LoadingWindow().status, "Liberando recursos...", 0, 0, 0, false, false, false);
  Call(hooks.StopEngine);
  Call(hooks.SaveClientOptions);
  Call(hooks.ReleaseCustomMessages);
  Call(hooks.ReleaseKeyBindings);
  Call(hooks.ReleaseSurfaceCache);
  Call(hooks.ReleaseOverheadDialogs);
  Call(hooks.ReleaseGuildDialogs);
  Call(hooks.ReleaseAudio);
  Call(hooks.ReleaseInventory);
  Call(hooks.ReleaseActionTimers);
  Call(hooks.ReleaseIncomingQueue);
  Call(hooks.ReleaseOutgoingQueue);
  try {
    Forms().UnloadAll();
  } catch (...) {
  }
  // This must come before SaveStartupSettings so that the saved record carries the new ShowTips
  // value.
  if (hooks.SetShowTipsSetting) {
    const int tips = TipsSettingValue();
    Call([&] { hooks.SetShowTipsSetting(tips); });
  }
  Call(hooks.SaveStartupSettings);
  // With no EndProcess hook, std::exit ends the process here, so the call below runs only when a
  // hook is set.
  if (!hooks.EndProcess) std::exit(0);
  Call(hooks.EndProcess);
}

}  // namespace kal
