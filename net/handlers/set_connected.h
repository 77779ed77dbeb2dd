#pragma once
// Entering the game: the account windows give way to the game window.

namespace kal {

// Called by the logged-in handler. A failing step is logged with the line reached, and
// the rest skipped.
void SetConnected();

}  // namespace kal
