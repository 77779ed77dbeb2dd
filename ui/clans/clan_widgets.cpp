/*
 * Draws the widgets the clan windows share: picture buttons, one-line and multi-line boxes over
 * layout slots, plain captions, and the Enter check. Both kinds of box pass their limit to
 * CutBack, which shortens the text inside ImGui's edit callback. ClanTextArea records the frame in
 * which a multi-line box is active, and ClanEnterPressed reads it. So in each window the text
 * areas must be drawn before its Enter check, or Enter in the box would also press the default
 * button.
 */
#include "ui/clans/clan_widgets.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "protocol/clan_list_filters.h"
#include "ui/account/account_widgets.h"

namespace kal {
namespace {

// The frame in which a multi-line box last had the keyboard: Enter is its line break then.
int textAreaTypingFrame = -1;

// Reads the limit from the callback's user data and copies the buffer. If the limit is not zero
// and CutToLimit changes the copy, the buffer is replaced with the shortened text.
int CutBack(ImGuiInputTextCallbackData* data) {
  const size_t limit = *static_cast<const size_t*>(data->UserData);
  std::string text(data->Buf, static_cast<size_t>(data->BufTextLen));
  if (limit > 0 && CutToLimit(text, limit)) {
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, text.c_str());
  }
  return 0;
}

}  // namespace

// Translates a layout place into the window's button at that slot, with the place's pictures.
bool ClanButton(SocialWindow& window, size_t slot, const ClanButtonPlace& place) {
  return window.Button(slot, Place(place.slot, place.caption), place.picture);
}

bool ClanLineBox(bool pictured, const char* id, const WindowSlot& slot, std::string& text, void (*changed)(),
                 size_t limit) {
  InsetFrames frames(pictured);
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  ImGui::SetNextItemWidth(float(slot.w));
  // Vertical padding centres the text in the slot's height, with a minimum of 1: a 24-pixel slot
  // with a 13-pixel font gives (24 - 13) / 2 = 5.5.
  const float padding = std::max(1.0f, (float(slot.h) - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(5, padding));
  const ImGuiInputTextFlags flags =
      ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll | ImGuiInputTextFlags_CallbackEdit;
  // The copy from before the edit lets the change check below work.
  const std::string before = text;
  // The limit is copied into a local, and its address serves as user data for CutBack during this
  // call.
  size_t cut = limit;
  const bool entered = ImGui::InputText(id, &text, flags, CutBack, &cut);
  ImGui::PopStyleVar();
  // EnterReturnsTrue hides the edits from the return value: compare instead.
  if (changed && text != before) changed();
  return entered;
}

void ClanTextArea(bool pictured, const char* id, const WindowSlot& slot, std::string& text, size_t limit,
                  bool readOnly) {
  InsetFrames frames(pictured);
  ImGui::SetCursorPos(ImVec2(float(slot.x), float(slot.y)));
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackEdit;
  if (readOnly) flags |= ImGuiInputTextFlags_ReadOnly;
  size_t cut = limit;
  ImGui::InputTextMultiline(id, &text, ImVec2(float(slot.w), float(slot.h)), flags, CutBack, &cut);
  // Marks the frame in which this box has the keyboard, so ClanEnterPressed ignores Enter in that
  // same frame.
  if (ImGui::IsItemActive()) textAreaTypingFrame = ImGui::GetFrameCount();
}

void ClanLabels(bool pictured, std::span<const ClanLabelPlace> labels) {
  for (const ClanLabelPlace& l : labels) PlainLabel(pictured, float(l.x), float(l.y), l.text);
}

bool ClanEnterPressed(const SocialWindow& window) {
  // If a multi-line box was active this frame, Enter belongs to that box.
  if (textAreaTypingFrame == ImGui::GetFrameCount()) return false;
  return window.KeyPressedHere(ImGuiKey_Enter) || window.KeyPressedHere(ImGuiKey_KeyPadEnter);
}

}  // namespace kal
