#pragma once
// frmMSG's work: the players' help requests, and the menu of an entry.
#include <optional>
#include <string>
#include <string_view>

namespace kal {

// The user an entry names: its part before the first "-" without that part's first nine
// characters. Nothing when that leaves no name.
std::optional<std::string> HelpRequestUser(std::string_view entry);

// The menu entries, on the selected request; without a selection or a name they send
// nothing.
void GoToHelpRequestUser();   // "Ir donde esta el usuario"
void BringHelpRequestUser();  // "Traer usuario"
void RemoveHelpRequest();     // "Borrar mensaje": the server forgets it, the list drops it

// "Cerrar", and the window losing activation: hidden with its list cleared.
void CloseHelpRequests();

}  // namespace kal
