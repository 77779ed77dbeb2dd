#pragma once
// The connect, new-account, account, character-creation, password, PIN and head windows.

namespace kal {

// Registers their views and their show and unload steps (once, at start-up).
void RegisterAccountViews();

}  // namespace kal
