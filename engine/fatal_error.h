#pragma once
// An error that ends the program: its message box is shown once, and when the player
// closes it the main loop ends and the client shuts down. Drawing stops meanwhile.
#include <string>

#include "core/dialogs.h"

namespace kal {

void EndWithMessage(std::string text, std::string title, MsgBoxIcon icon);
bool EndRequested();
// Tests start over.
void ResetEndRequest();

}  // namespace kal
