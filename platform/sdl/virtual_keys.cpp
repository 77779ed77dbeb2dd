/*
 * Translates between SDL key codes and integer key numbers, both ways. Letters, digits, keypad
 * digits and function keys are computed from contiguous ranges; everything else goes through one
 * table of pairs searched in order. Several SDL keys share a number, so the reverse lookup returns
 * the first pair listed: 0x0D gives SDLK_RETURN, never SDLK_KP_ENTER.
 */
#include "platform/sdl/virtual_keys.h"

#include <array>
#include <utility>

namespace kal {
namespace {

struct KeyPair {
  SDL_Keycode sdl;
  int vk;
};

// 0xF1 and SDLK_BACKQUOTE share 0xC0, as SDLK_PLUS and SDLK_EQUALS share 0xBB; going back, the
// earlier one wins.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, 0x08}, {SDLK_TAB, 0x09},       {SDLK_RETURN, 0x0D},
    {SDLK_KP_ENTER, 0x0D},  {SDLK_LSHIFT, 0x10},    {SDLK_RSHIFT, 0x10},
    {SDLK_LCTRL, 0x11},     {SDLK_RCTRL, 0x11},     {SDLK_LALT, 0x12},
    {SDLK_RALT, 0x12},      {SDLK_PAUSE, 0x13},     {SDLK_CAPSLOCK, 0x14},
    {SDLK_ESCAPE, 0x1B},    {SDLK_SPACE, 0x20},     {SDLK_PAGEUP, 0x21},
    {SDLK_PAGEDOWN, 0x22},  {SDLK_END, 0x23},       {SDLK_HOME, 0x24},
    {SDLK_LEFT, 0x25},      {SDLK_UP, 0x26},        {SDLK_RIGHT, 0x27},
    {SDLK_DOWN, 0x28},      {SDLK_PRINTSCREEN, 0x2C}, {SDLK_INSERT, 0x2D},
    {SDLK_DELETE, 0x2E},    {SDLK_LGUI, 0x5B},      {SDLK_RGUI, 0x5C},
    {SDLK_APPLICATION, 0x5D}, {SDLK_KP_MULTIPLY, 0x6A}, {SDLK_KP_PLUS, 0x6B},
    {SDLK_KP_MINUS, 0x6D},  {SDLK_KP_PERIOD, 0x6E}, {SDLK_KP_DIVIDE, 0x6F},
    {SDLK_NUMLOCKCLEAR, 0x90}, {SDLK_SCROLLLOCK, 0x91}, {SDLK_SEMICOLON, 0xBA},
    {SDLK_PLUS, 0xBB},      {SDLK_EQUALS, 0xBB},    {SDLK_COMMA, 0xBC},
    {SDLK_MINUS, 0xBD},     {SDLK_PERIOD, 0xBE},    {SDLK_SLASH, 0xBF},
    {SDLK_BACKQUOTE, 0xC0}, {0xF1 /* ñ */, 0xC0},   {SDLK_LEFTBRACKET, 0xDB},
    {SDLK_BACKSLASH, 0xDC}, {SDLK_RIGHTBRACKET, 0xDD}, {SDLK_QUOTE, 0xDE},
    {SDLK_LESS, 0xE2},
};

constexpr SDL_Keycode kFunctionKeys[] = {
    SDLK_F1,  SDLK_F2,  SDLK_F3,  SDLK_F4,  SDLK_F5,  SDLK_F6,  SDLK_F7,  SDLK_F8,
    SDLK_F9,  SDLK_F10, SDLK_F11, SDLK_F12, SDLK_F13, SDLK_F14, SDLK_F15, SDLK_F16,
    SDLK_F17, SDLK_F18, SDLK_F19, SDLK_F20, SDLK_F21, SDLK_F22, SDLK_F23, SDLK_F24,
};

constexpr SDL_Keycode kKeypadDigits[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3,
                                         SDLK_KP_4, SDLK_KP_5, SDLK_KP_6, SDLK_KP_7,
                                         SDLK_KP_8, SDLK_KP_9};

}  // namespace

int SdlKeyToVirtualKey(SDL_Keycode key) {
  // Lower-case SDL letter codes give upper-case ASCII: SDLK_c gives 'A' + 2, that is 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  for (size_t i = 0; i < std::size(kKeypadDigits); ++i)
    if (kKeypadDigits[i] == key) return 0x60 + static_cast<int>(i);
  for (size_t i = 0; i < std::size(kFunctionKeys); ++i)
    if (kFunctionKeys[i] == key) return 0x70 + static_cast<int>(i);
  for (const KeyPair& pair : kNamedKeys)
    if (pair.sdl == key) return pair.vk;
  // 0 means the key has no number.
  return 0;
}

SDL_Keycode VirtualKeyToSdlKey(int virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') return SDLK_a + (virtualKey - 'A');
  if (virtualKey >= '0' && virtualKey <= '9') return SDLK_0 + (virtualKey - '0');
  // The range checks keep the index inside the ten keypad keys and the twenty-four function keys.
  if (virtualKey >= 0x60 && virtualKey <= 0x69) return kKeypadDigits[virtualKey - 0x60];
  if (virtualKey >= 0x70 && virtualKey <= 0x87) return kFunctionKeys[virtualKey - 0x70];
  for (const KeyPair& pair : kNamedKeys)
    if (pair.vk == virtualKey) return pair.sdl;
  // Numbers not listed, including 0, give SDLK_UNKNOWN.
  return SDLK_UNKNOWN;
}

}  // namespace kal
