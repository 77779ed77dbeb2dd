#pragma once
// Sending what the client queued for the server.

namespace kal {

// Sends everything queued in OutgoingQueue; what the socket cannot take now stays at the
// head of the queue and leaves with a later flush. Called once per main-loop pass and by
// the few writers whose message must leave at once.
void FlushOutgoingQueue();

// Writes the head of OutgoingQueue to the socket and removes what the socket took. When
// the socket cannot take bytes now (still connecting, or its buffer is full) the queue
// keeps them; when there is no connection at all they are dropped.
void SendRawData();

}  // namespace kal
