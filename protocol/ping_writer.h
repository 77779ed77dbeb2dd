#pragma once
// "/PING": one ping at a time. Session().PingSentAt holds the tick of the outstanding
// ping (0: none); the server's reply clears it. Every ping sent also waits in
// Session().PingsUnanswered for the reply that reports its time.
namespace kal {

// Queues message 147 and sends it at once, unless a ping is outstanding.
void WritePing();

}  // namespace kal
