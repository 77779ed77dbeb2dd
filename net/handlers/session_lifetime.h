#pragma once
// The game session's lifetime: what the server told about the player and the world, what
// the player was doing in it, and what the game window shows of both.

namespace kal {

// Clears everything of a game session. Runs when the session ends: at GameEnd and at the
// end of its connection (EndOfConnection). Not at GameStart: the server sends the world
// (position, characters, inventory, statistics) before it.
void ResetGameSessionLifetime();

}  // namespace kal
