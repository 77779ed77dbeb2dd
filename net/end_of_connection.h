#pragma once
// The one place where a connection ends: the socket's close event, a socket error after
// the connection was made, an unknown message id and the server's GameEnd all come here.
#include <functional>

namespace kal {

// Resets the connection state, the queues and the socket, brings back the connect window
// (or leaves character creation showing), hides the game window, clears the player values
// tied to the connection (skills, attributes, class, trading, an outstanding ping...), then
// runs the reset actions other modules registered for the state, timers and windows they
// own.
void EndOfConnection();

// Registers a reset action run by every EndOfConnection, in registration order.
void OnConnectionEnded(std::function<void()> action);

// Both queues empty and the incoming one back to its normal size: nothing of one
// connection may reach the next.
void ResetQueues();

}  // namespace kal
