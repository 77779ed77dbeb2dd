#pragma once
// Key bindings and key rules speak Windows virtual-key codes; SDL speaks key codes.
// One table maps both ways: a virtual key maps back to the first SDL key listed for it.
#include <SDL.h>

namespace kal {

// 0 when the key has no virtual-key code.
int SdlKeyToVirtualKey(SDL_Keycode key);
// SDLK_UNKNOWN when the code names no key.
SDL_Keycode VirtualKeyToSdlKey(int virtualKey);

}  // namespace kal
