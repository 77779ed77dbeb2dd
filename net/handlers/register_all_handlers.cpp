#include "net/handlers/register_all_handlers.h"

#include "net/handlers/handler_support.h"

namespace kal {

void RegisterAllHandlers() {
  RegisterSessionHandlers();
  RegisterWorldHandlers();
  RegisterCharacterHandlers();
  RegisterPlayerHandlers();
  RegisterInventoryHandlers();
  RegisterTradeHandlers();
  RegisterCraftHandlers();
  RegisterChatHandlers();
}

}  // namespace kal
