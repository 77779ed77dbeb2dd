/*
 * Keeps one process-wide key table and one key listener. Both the key-down queries and the
 * dispatched events pass only while KeysReachGame holds. Codes outside 1..255 are never stored,
 * and they always read as up.
 */
#include "game/game_keys.h"

#include <utility>

namespace kal {
namespace {

GameKeyListener listener;

bool InRange(int virtualKey) { return virtualKey > 0 && virtualKey < 256; }

}  // namespace

bool GameKeyState::IsKeyDown(int virtualKey) const {
  return KeysReachGame() && InRange(virtualKey) && down_[static_cast<size_t>(virtualKey)];
}

void GameKeyState::SetKeyDown(int virtualKey, bool down) {
  if (InRange(virtualKey)) down_[static_cast<size_t>(virtualKey)] = down;
}

GameKeyState& GameKeys() {
  static GameKeyState keys;
  return keys;
}

void SetGameKeyListener(GameKeyListener newListener) { listener = std::move(newListener); }

void DispatchGameKey(int virtualKey, bool down) {
  if (listener && InRange(virtualKey) && GameKeys().KeysReachGame()) listener(virtualKey, down);
}

}  // namespace kal
