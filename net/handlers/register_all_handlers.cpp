#include "net/handlers/register_all_handlers.h"

#include "net/end_of_connection.h"
#include "net/handlers/handler_support.h"
#include "net/handlers/rest_registration.h"
#include "net/handlers/session_lifetime.h"

namespace kal {

void RegisterAllHandlers() {
  // The game session ends with its connection; its reset names modules above the net layer.
  SetGameSessionReset(ResetGameSessionLifetime);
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
