#pragma once
// HandleIncomingData: cuts IncomingQueue into server messages and hands each to the
// handler registered for its id.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "net/incomplete_message.h"

namespace kal {

// A handler reads its own message, id included, from IncomingQueue (ReadMessage), then acts.
using MessageHandler = void (*)();
// Whether the queued bytes hold only the beginning of the message their first byte names.
using IncompleteCheck = bool (*)(const uint8_t* data, size_t size);

// A handler registered without a check is called for every message with its id.
void RegisterHandler(uint8_t id, MessageHandler handler, IncompleteCheck incomplete = nullptr);

// The handler of message M, which reads M first: while the queued M is incomplete it is
// left waiting without calling the handler, whose read could only fail.
template <class M>
void RegisterHandler(MessageHandler handler) {
  RegisterHandler(M::kId, handler, IsIncompleteMessage<M>);
}

MessageHandler HandlerFor(uint8_t id);
void ClearHandlers();

// Run when the stream cannot be cut any further (an id without a handler, a message that
// cannot be read whole): the connection has to end. Dispatch never resumes inside a
// message.
void SetStreamLostAction(std::function<void()> action);

void HandleIncomingData();

}  // namespace kal
