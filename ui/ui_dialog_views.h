#pragma once
// The message box and input box on top of the dialog queue, drawn as desktop dialogs
// that work from the keyboard: Enter presses the focused (at first the default) button,
// Escape presses No or Cancel, Tab and Shift+Tab move between the field and the buttons.

namespace kal {

// Draws the oldest pending box, if any (inside an ImGui frame). True when one is up.
bool DrawDialogBoxes();

}  // namespace kal
