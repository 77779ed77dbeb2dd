#include "core/session_state.h"

namespace kal {

SessionState& Session() {
  static SessionState state;
  return state;
}

void ResetSessionState() {
  // The account's character list belongs to the account window, not to a game.
  std::array<AccountCharacter, 8> accountCharacters = Session().AccountCharacterList;
  Session() = SessionState{};
  Session().AccountCharacterList = std::move(accountCharacters);
}

}  // namespace kal
