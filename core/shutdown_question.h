#pragma once
// Closing the client by hand: the game window's close control, and a window-manager
// close while in game, ask first; the connect window, a signal or a fatal error end the
// loop at once. Once the loop has ended, the client shuts down in order.

namespace kal {

// Puts the question "¿Desea cerrar Kalvoria MO?" up (once, however often asked while it
// is showing); Yes clears RunFlag.
void AskToCloseClient();
// Ends the main loop (and a start-up still waiting for the player).
void RequestClose();

}  // namespace kal
