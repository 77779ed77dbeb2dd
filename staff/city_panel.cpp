/*
 * Sends staff requests from the GM panel: a teleport of the own character to a table city, the two
 * integrity requests on the user box, and two commands handed to the typed-line parser as if
 * typed.
 */
#include "staff/city_panel.h"

#include "core/views/staff_windows.h"
#include "protocol/account_data.h"
#include "protocol/integrity_writers.h"
#include "protocol/staff_writers.h"
#include "protocol/typed_line_parser.h"

namespace kal {

void TeleportToCity(const CityTeleport& city) { WriteTelep(Account().CharacterName, city.map, city.x, city.y); }

void AskCaptions() {
  const std::string& user = StaffWindows().PanelGMS.Combo1;
  if (!user.empty()) WriteVerCaptions(user);
}

void AskProcesses() {
  const std::string& user = StaffWindows().PanelGMS.Combo1;
  if (!user.empty()) WriteVerProceso(user);
}

void ActivateGlobalChat() { ProcessTypedLine("/ACTIVARGLOBAL"); }
void SwitchItemDrops() { ProcessTypedLine("/caer"); }

}  // namespace kal
