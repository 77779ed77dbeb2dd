#pragma once
// frmMain: the game window's view and its key listener.
namespace kal {

void RegisterMainWindow();
// Start-up: the main inventory grid on picInv, 30 slots.
void InitMainInventory();
// Shutdown: the predefined chat lines, then the key bindings, written back.
void SaveKeysAndMessages();

}  // namespace kal
