#include "core/process_state.h"

namespace kal {

// Returns the one process-wide ProcessState, built on first use.
ProcessState& Process() {
  static ProcessState state;
  return state;
}

}  // namespace kal
