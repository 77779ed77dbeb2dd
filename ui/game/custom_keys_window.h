#pragma once
// frmCustomKeys: one box per bindable action; a box that has been clicked takes the next
// named key (game/custom_keys_window_state.h). frmMessageTxt: the ten predefined lines.
#include "game/custom_keys_window_state.h"

namespace kal {

void RegisterCustomKeysWindow();
void RegisterMessagesWindow();

}  // namespace kal
