#pragma once
// What the clan windows share besides the social windows' frame: their picture buttons,
// filter boxes, multi-line boxes cut back to a limit, and the captions and values drawn
// over the background.
#include <cstddef>
#include <string>

#include "core/views/clan_layout.h"
#include "ui/social/social_window.h"

namespace kal {

// The button's pictures from the layout; a plain button with its caption without them.
bool ClanButton(SocialWindow& window, size_t slot, const ClanButtonPlace& place);

// A one-line box over its slot, cut back to `limit` characters (0: no limit); `changed` runs
// after every change (a list filter). Its whole text is selected when it gets the focus.
// True when Enter was pressed in it.
bool ClanLineBox(bool pictured, const char* id, const WindowSlot& slot, std::string& text, void (*changed)() = nullptr,
                 size_t limit = 0);

// A multi-line box over its slot, cut back to `limit` characters on every change (0: no
// limit); read-only boxes can still be scrolled and copied from.
void ClanTextArea(bool pictured, const char* id, const WindowSlot& slot, std::string& text, size_t limit,
                  bool readOnly = false);

// The layout's captions, drawn only without the background picture that carries them.
void ClanLabels(bool pictured, std::span<const ClanLabelPlace> labels);

// Enter for the window's default button: the window has the keyboard and no multi-line box
// is being typed in.
bool ClanEnterPressed(const SocialWindow& window);

}  // namespace kal
