#pragma once
// Small drawing helpers shared by the account windows.
#include <imgui.h>

#include <cstdint>
#include <string>

namespace kal {

// A labelled text box; `masked` shows "*" for every character. True when Enter was
// pressed in it.
bool AccountTextBox(const char* label, const char* id, std::string& text, float width, bool masked = false,
                    size_t maxChars = 0);

// A colour stored as red + 256 * green + 65536 * blue.
inline ImU32 StoredColor(uint32_t color) {
  return IM_COL32(color & 255, (color >> 8) & 255, (color >> 16) & 255, 255);
}

// Whether a key went down this frame (repeats ignored).
bool KeyPressed(int imguiKey);

// Opens an http(s) address from settings in the default browser; anything else is ignored.
void OpenWebAddress(const char* settingKey, const char* fallback);

}  // namespace kal
