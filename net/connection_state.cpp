#include "net/connection_state.h"

namespace kal {

ConnectionState& Connection() {
  static ConnectionState state;
  return state;
}

}  // namespace kal
