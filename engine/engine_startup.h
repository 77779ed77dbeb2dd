#pragma once
// The engine's part of the start-up sequence: the table loaders, in the sequence's slots.
#include "core/startup_steps.h"

namespace kal {

// Fills the loader slots of `steps`. Missing head files end the process at once through
// the sequence's AbortProcess.
void FillEngineStartupSteps(StartupSteps& steps);

}  // namespace kal
