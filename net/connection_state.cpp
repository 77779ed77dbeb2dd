/*
 * Keeps a single shared ConnectionState. A reset saves LoginMode, restores every default, then
 * puts LoginMode back.
 */
#include "net/connection_state.h"

namespace kal {

ConnectionState& Connection() {
  static ConnectionState state;
  return state;
}

void ResetConnectionState() {
  ConnectionState& state = Connection();
  const int16_t loginMode = state.LoginMode;
  state = ConnectionState{};
  state.LoginMode = loginMode;
}

}  // namespace kal
