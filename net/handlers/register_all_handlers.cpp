#include "net/handlers/register_all_handlers.h"

#include "net/handlers/handler_support.h"
#include "net/handlers/rest_registration.h"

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
  RegisterClanHandlers();
  RegisterSocialHandlers();
  RegisterEventHandlers();
  RegisterMarketHandlers();
  RegisterStaffHandlers();
  RegisterIntegrityHandlers();
}

}  // namespace kal
