#pragma once
// The load and unload steps of the merchant, bank and amount windows, hooked to the form
// registry once at start-up (the user interface does it with their views).
namespace kal {

void InstallTradeWindowActions();

}  // namespace kal
