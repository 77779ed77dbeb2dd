/*
 * Binds each engine table loader to its start-up slot. Only the heads slot looks at its loader's
 * result: on failure it ends the process with code 0, when an abort callback is set. That slot
 * refers back to `steps`, which must outlive the call.
 */
#include "engine/engine_startup.h"

#include "engine/body_index_files.h"
#include "engine/equipment_files.h"
#include "engine/grh_index_file.h"

namespace kal {

void FillEngineStartupSteps(StartupSteps& steps) {
  steps.LoadTips = [] { LoadTips(); };
  steps.LoadGrhInfo = [] { LoadGrhInfo(); };
  steps.LoadBodies = [] { LoadBodies(); };
  steps.LoadHeads = [&steps] {
    if (!LoadHeads() && steps.AbortProcess) steps.AbortProcess(0);
  };
  steps.LoadHelmets = [] { LoadHelmets(); };
  steps.LoadFxs = [] { LoadFxs(); };
  steps.LoadWeapons = [] { LoadWeapons(); };
  steps.LoadShields = [] { LoadShields(); };
  steps.LoadColors = [] { LoadColors(); };
}

}  // namespace kal
