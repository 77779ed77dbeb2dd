#include "core/session_state.h"

namespace kal {

SessionState& Session() {
  static SessionState state;
  return state;
}

void ResetSessionState() { Session() = SessionState{}; }

}  // namespace kal
