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

// Run when a message id has no handler: the stream cannot be cut any further, so the
// connection has to end.
void SetUnknownMessageAction(std::function<void()> action);

void HandleIncomingData();

}  // namespace kal
