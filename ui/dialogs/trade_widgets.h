#pragma once
// Widgets the merchant, bank and amount windows share: an item grid control with its
// pointer events and drag pointer, an amount box with its filter and clamp, and labels.
#include <imgui.h>

#include <string>
#include <string_view>

#include "core/graphical_inventory.h"
#include "core/views/inventory_grid.h"
#include "ui/widgets/graphical_button.h"

namespace kal {

// What a grid control reported this frame.
struct GridEvents {
  bool clicked = false;   // a left click inside: the control has selected the slot under it
  bool released = false;  // the release of a press that began on this grid
  int x = 0, y = 0;       // where, in the grid's own pixels
};

// One grid control at `at` (window pixels). `pressed` remembers, across frames, that a
// press began on it. While the right button drags a selected item (slots 1..maxDraggable)
// the pointer is the item's picture.
GridEvents DrawTradeGrid(const char* id, clsGrapchicalInventory& control, const InventoryGrid& items, ImVec2 at,
                         int maxDraggable, bool& pressed);

// A text box of at most `maxChars` characters (0: any) that shows `clamp`'s text after
// every change; with `digitsOnly` it takes only what AmountBoxAccepts lets through. True
// when it changed.
bool AmountBox(const char* id, std::string& text, ImVec2 at, float width, size_t maxChars,
               std::string (*clamp)(std::string), bool digitsOnly = true);

// A line of text at a place of the window, in the pictures' label colour.
void WindowText(ImVec2 at, const std::string& text);

// "\RECURSOS\<picture>.jpg" with its "Rollover" and "Click" pictures (a plain button with
// the caption of `where` without them). Buttons whose work plays the click itself make no
// sound of their own.
void InitializeTradeButton(clsGraphicalButton& button, GraphicalButtonOwner& owner, const ButtonImage& where,
                           std::string_view picture, bool clickSound);

// The window has the keyboard (it or one of its boxes).
bool WindowHasKeyboard();

}  // namespace kal
