#pragma once
// The game window's side panel: the player's statistics, the two panel faces (inventory
// and spells) with their tabs, the chat-mode buttons and the equipment labels.
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

void DrawSidePanel(const std::string& characterName);

// The hand pointer over a clickable label of the window (its name starts "Label", "lbl"
// or "Icono"); pictures keep the normal pointer.
void HandOverLabel(const char* controlName);

// Text of the window at a layout position, with a dark shadow to read on the picture.
void DrawWindowText(float x, float y, const std::string& text, uint32_t rgba = 0xFFFFFFFF);

}  // namespace kal
