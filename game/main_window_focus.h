#pragma once
// Where the keyboard goes after events of the game window. The open box, the console,
// the inventory picture and the spell list take turns; the view gives the keyboard to
// whichever `MainInput().Focus` names.
#include "game/main_window_input.h"

namespace kal {

void FocusControl(MainFocus control);

// A window that takes typing is showing: trade, exchange, skills, message or amount.
bool TypingWindowShowing();

// A key pressed while the console has the keyboard passes it on to the side panel.
void ConsoleKeyPressed();
// New console text: the open box, else the side panel unless a window that takes
// typing (trade, exchange, skills, message, amount) is showing.
void ConsoleTextChanged(bool appActive);
// Any pointer event on the map view or the window's background.
void WindowPointerEvent();

}  // namespace kal
