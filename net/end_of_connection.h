#pragma once
// The one place where a connection ends: the socket's close event, a socket error after
// the connection was made, an unknown message id, the server's GameEnd and its error
// window all come here.

namespace kal {

// Ends the connection's lifetime (ResetConnectionLifetime), then the game session it
// carried, which cannot outlive it. A call from inside a running end does nothing.
void EndOfConnection();

// Everything that lives as long as a connection: the connection values but LoginMode, the
// socket, both queues, and the windows (back to the connect window, or character creation
// left showing; the game window hidden; every other window unloaded, which clears its view
// state).
void ResetConnectionLifetime();

// The game session's reset lives above this layer (it names the engine, the audio and the
// windows' state): the handlers library installs ResetGameSessionLifetime here when it
// registers the handlers. Until then a connection ends without a session to end.
void SetGameSessionReset(void (*reset)());

// Both queues empty and the incoming one back to its normal size: nothing of one
// connection may reach the next.
void ResetQueues();

}  // namespace kal
