#pragma once
// The load steps of the merchant, bank, player-trade and exchange windows and the amount
// window's unload step, hooked to the form registry once at start-up (the user interface
// does it with their views). Their view state itself clears with the window's unload.
namespace kal {

void InstallTradeWindowActions();

}  // namespace kal
