/*
 * These are the ImGui widgets the trade windows share. DrawTradeGrid puts an invisible button over
 * an inventory grid, turns ImGui's mouse state into the control's MouseDown, MouseMove and MouseUp
 * calls, draws the grid, and then shows either a dragged item's picture or the hovered item's
 * name. AmountBox wraps InputText with one callback that filters typed characters and rewrites the
 * text after every edit. The caller keeps the grid's pressed flag from frame to frame.
 */
#include "ui/dialogs/trade_widgets.h"

#include <imgui_stdlib.h>

#include "core/text_encoding.h"
#include "trade/amount_text.h"
#include "ui/game/drag_pointer.h"
#include "ui/game/inventory_grid_view.h"
#include "ui/game/main_window_panel.h"

namespace kal {
namespace {

// These rules live on AmountBox's stack only for the one InputText call and reach the callback as
// its UserData.
struct BoxRules {
  size_t maxChars;
  std::string (*clamp)(std::string);
};

int FilterAndClamp(ImGuiInputTextCallbackData* data) {
  const auto* rules = static_cast<const BoxRules*>(data->UserData);
  // Returning 1 from the character filter makes ImGui drop the character.
  if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) return AmountBoxAccepts(data->EventChar) ? 0 : 1;
  if (data->EventFlag != ImGuiInputTextFlags_CallbackEdit) return 0;
  std::string text(data->Buf, static_cast<size_t>(data->BufTextLen));
  // The text is cut by characters, not bytes: with maxChars 3, "12345" becomes "123", and then the
  // clamp runs.
  if (rules->maxChars > 0 && CharCount(text) > rules->maxChars) text = CharPrefix(text, rules->maxChars);
  text = rules->clamp(text);
  // The buffer is rewritten only when the result differs, so an edit that is already valid keeps
  // the cursor where it is.
  if (text != std::string_view(data->Buf, static_cast<size_t>(data->BufTextLen))) {
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, text.c_str());
  }
  return 0;
}

void ShowToolTip(const clsGrapchicalInventory& control, const InventoryGrid& items, int x, int y) {
  // An empty slot has an empty name and shows no tooltip.
  const std::string& name = items.Item(control.SlotAt(x, y)).Name;
  if (!name.empty()) ImGui::SetTooltip("%s", name.c_str());
}

}  // namespace

GridEvents DrawTradeGrid(const char* id, clsGrapchicalInventory& control, const InventoryGrid& items, ImVec2 at,
                         int maxDraggable, bool& pressed) {
  const auto& l = control.GetLayout();
  const ImVec2 size(static_cast<float>(l.width), static_cast<float>(l.height));
  ImGui::SetCursorPos(at);
  // Both buttons are enabled so that a right press starts a drag just as a left press does.
  ImGui::InvisibleButton(id, size, ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  const ImVec2 o = ImGui::GetItemRectMin();
  const ImVec2 p = ImGui::GetIO().MousePos;
  // The position is relative to the grid's corner: the mouse at (130, 90) over a grid at (100, 60)
  // gives (30, 30).
  const int x = static_cast<int>(p.x - o.x), y = static_cast<int>(p.y - o.y);
  // While a press is held, inside also tests the raw rectangle, so the pointer is still seen over
  // the grid during a drag.
  const bool inside = ImGui::IsItemHovered() || (pressed && ImGui::IsMouseHoveringRect(o, ImGui::GetItemRectMax()));
  GridEvents events;
  for (const bool right : {false, true}) {
    if (!ImGui::IsItemClicked(right ? ImGuiMouseButton_Right : ImGuiMouseButton_Left)) continue;
    control.MouseDown(right ? PointerButton::Right : PointerButton::Left, x, y, true);
    pressed = true;
  }
  // Moves are passed on during a press even outside the grid, with inside false.
  if (pressed || inside) control.MouseMove(ImGui::IsMouseDown(ImGuiMouseButton_Right), x, y, inside, items);
  for (const bool right : {false, true}) {
    // A release counts only after a press that began here, and either button's release ends that
    // press.
    if (!pressed || !ImGui::IsMouseReleased(right ? ImGuiMouseButton_Right : ImGuiMouseButton_Left)) continue;
    control.MouseUp(right ? PointerButton::Right : PointerButton::Left, x, y, inside);
    pressed = false;
    events.released = true;
    // Only a left release over the grid reports a click.
    events.clicked = !right && inside;
    events.x = x;
    events.y = y;
  }
  DrawInventoryGrid(control, items, o);
  const int selected = control.SelectedItem();
  // The item's picture replaces the pointer only while the right button is held on a selected slot
  // from 1 to maxDraggable that has a picture.
  if (pressed && ImGui::IsMouseDown(ImGuiMouseButton_Right) && selected >= 1 && selected <= maxDraggable &&
      items.Item(selected).GrhIndex > 0)
    DrawItemPointer(items.Item(selected).GrhIndex);
  else if (inside && !pressed)
    ShowToolTip(control, items, x, y);
  return events;
}

// It compares the text with a copy taken before the call to report a change, whether the user or
// the clamp made it.
bool AmountBox(const char* id, std::string& text, ImVec2 at, float width, size_t maxChars,
               std::string (*clamp)(std::string), bool digitsOnly) {
  ImGui::SetCursorPos(at);
  ImGui::SetNextItemWidth(width);
  BoxRules rules{maxChars, clamp};
  const std::string before = text;
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackEdit;
  // The edit callback is always on, so maxChars and the clamp apply even when any character may be
  // typed.
  if (digitsOnly) flags |= ImGuiInputTextFlags_CallbackCharFilter;
  ImGui::InputText(id, &text, flags, FilterAndClamp, &rules);
  return text != before;
}

void WindowText(ImVec2 at, const std::string& text) {
  if (text.empty()) return;
  DrawWindowText(at.x, at.y, text, IM_COL32(240, 226, 190, 255));
}

void InitializeTradeButton(clsGraphicalButton& button, GraphicalButtonOwner& owner, const ButtonImage& where,
                           std::string_view picture, bool clickSound) {
  const std::string base = "\\RECURSOS\\" + std::string(picture);
  // The extra picture is empty and the button is not locked; the sound flag is passed on
  // unchanged.
  button.Initialize(where, base + ".jpg", base + "Rollover.jpg", base + "Click.jpg", owner, {}, false, clickSound);
}

// RootAndChildWindows makes focus on a child, such as an input box, count as the window's focus.
bool WindowHasKeyboard() { return ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows); }

}  // namespace kal
