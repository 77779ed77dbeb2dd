#pragma once
// HandleIncomingData: cuts IncomingQueue into server messages and hands each to the
// handler registered for its id.
#include <cstdint>
#include <functional>

namespace kal {

// A handler reads its own message, id included, from IncomingQueue (ReadMessage), then acts.
using MessageHandler = void (*)();

void RegisterHandler(uint8_t id, MessageHandler handler);
MessageHandler HandlerFor(uint8_t id);
void ClearHandlers();

// Run when the stream cannot be cut any further (an id without a handler, a message that
// cannot be read whole): the connection has to end. Dispatch never resumes inside a
// message.
void SetStreamLostAction(std::function<void()> action);

void HandleIncomingData();

}  // namespace kal
