#pragma once
// frmCustomKeys: one box per bindable action; a box that has been clicked takes the next
// named key. frmMessageTxt: the ten predefined lines.
#include <string>

namespace kal {

void RegisterCustomKeysWindow();
void RegisterMessagesWindow();
// Key events while frmCustomKeys listens for a key; true when the event was taken.
bool BindingKeyEvent(int virtualKey, bool down);

// What the binding window shows (for tests): box texts 1..29 and the box listening.
struct CustomKeysWindowState {
  std::string Boxes[30];
  int Listening = 0;
  int SwallowKeyUp = 0;  // the key-up that follows a binding's key-down
};
CustomKeysWindowState& CustomKeysWindow();
void FillCustomKeyBoxes();
// "Save": false (and a message box) when a box is empty.
bool SaveCustomKeysWindow();

}  // namespace kal
