#pragma once
// frmCustomKeys without drawing: the box texts, the box listening for a key, and how a
// key event binds, refuses or is swallowed. The window view draws this state.
#include <string>

namespace kal {

// What the binding window shows: box texts 1..29 and the box listening.
struct CustomKeysWindowState {
  std::string Boxes[30];
  int Listening = 0;
  int SwallowKeyUp = 0;  // the key-up that follows a binding's key-down
};
CustomKeysWindowState& CustomKeysWindow();
void FillCustomKeyBoxes();
// "Save": false (and a message box) when a box is empty.
bool SaveCustomKeysWindow();
// Key events while frmCustomKeys listens for a key; true when the event was taken.
bool BindingKeyEvent(int virtualKey, bool down);

}  // namespace kal
