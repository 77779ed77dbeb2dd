#pragma once
// Registration of the social, event, market, staff and integrity handlers.

namespace kal {

void RegisterClanHandlers();
void RegisterSocialHandlers();
void RegisterEventHandlers();
void RegisterMarketHandlers();
void RegisterStaffHandlers();
void RegisterIntegrityHandlers();

}  // namespace kal
