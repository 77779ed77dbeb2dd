#pragma once
// Closing the client by hand: the close button asks first; any other attempt to close
// the game window while the loop runs ends the loop and cancels that close.

namespace kal {

// Puts the question "¿Desea cerrar Kalvoria MO?" up; Yes clears RunFlag.
void AskToCloseClient();
// A close request from the window system or a signal.
void RequestClose();

}  // namespace kal
