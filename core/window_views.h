#pragma once
// What a window holds between frames lives as long as the window: unloading it clears
// that state, so that the lists the server's messages only add to start empty at the next
// opening, and no value of one opening shows in the next.
#include "core/forms.h"

namespace kal {

// The view state of `form` back to its initial value; nothing for a window without one.
void ResetWindowView(FormId form);

}  // namespace kal
