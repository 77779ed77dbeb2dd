/*
 * Shared ImGui pieces of the account windows: text boxes with a character limit, key tests that
 * respect open dialogs and window focus, labels and frame colours for windows drawn over pictures,
 * a deferred click handler, three-picture buttons and the opener for the web buttons. InsetFrames
 * is scoped: its constructor pushes colours and its destructor pops them, so it must live exactly
 * as long as the widgets it colours.
 */
#include "ui/account/account_widgets.h"

#include <SDL.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/ini_file.h"
#include "core/paths.h"
#include "core/settings_files.h"
#include "core/text_encoding.h"

namespace kal {
namespace {

struct LimitData {
  size_t maxChars;
};

int LimitLength(ImGuiInputTextCallbackData* data) {
  const auto* limit = static_cast<const LimitData*>(data->UserData);
  // A limit of 0 means no limit. When an edit goes past the limit, the whole buffer is rewritten
  // with its first maxChars characters, so a paste is cut short rather than refused.
  if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit && limit->maxChars > 0) {
    const std::string_view text(data->Buf, static_cast<size_t>(data->BufTextLen));
    if (CharCount(text) > limit->maxChars) {
      const std::string kept = CharPrefix(text, limit->maxChars);
      data->DeleteChars(0, data->BufTextLen);
      data->InsertChars(0, kept.c_str());
    }
  }
  return 0;
}

bool SafeWebAddress(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  for (unsigned char c : url)
    if (c <= 32 || c == 127) return false;
  return true;
}

}  // namespace

bool AccountTextBox(const char* label, const char* id, std::string& text, float width, bool masked,
                    size_t maxChars) {
  if (label && *label) ImGui::TextUnformatted(label);
  ImGui::SetNextItemWidth(width);
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackEdit;
  if (masked) flags |= ImGuiInputTextFlags_Password;
  // The limit lives on the stack; the callback only runs inside the InputText call below.
  LimitData limit{maxChars};
  return ImGui::InputText(id, &text, flags, LimitLength, &limit);
}

bool KeyPressed(int imguiKey) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(imguiKey), false); }

bool KeyPressedInFocusedWindow(int imguiKey) {
  // With a dialog open or focus elsewhere, the key is ignored.
  return Dialogs().Empty() && ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && KeyPressed(imguiKey);
}

bool SlotTextBox(const Slot& slot, bool pictured, const char* label, const char* id, std::string& text,
                 bool masked, size_t maxChars) {
  PlainLabel(pictured, slot.left, slot.top - 19, label);
  ImGui::SetCursorPos(ImVec2(slot.left, slot.top));
  // Vertical padding centres the font in kSlotHeight and is never below 1 pixel.
  const float padding = std::max(1.0f, (kSlotHeight - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(5, padding));
  const bool entered = AccountTextBox(nullptr, id, text, slot.width, masked, maxChars);
  ImGui::PopStyleVar();
  return entered;
}

void PlainLabel(bool pictured, float left, float top, const char* text) {
  if (pictured || !text || !*text) return;
  ImGui::SetCursorPos(ImVec2(left, top));
  ImGui::TextUnformatted(text);
}

InsetFrames::InsetFrames(bool pictured) {
  if (!pictured) return;
  ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, IM_COL32(255, 230, 170, 18));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, IM_COL32(255, 230, 170, 30));
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(240, 226, 190, 255));
  // The lists' arrows, highlights and drop-downs in the pictures' wood and gold.
  ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(122, 84, 44, 255));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(150, 104, 52, 255));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(92, 62, 32, 255));
  ImGui::PushStyleColor(ImGuiCol_Header, IM_COL32(122, 84, 44, 220));
  ImGui::PushStyleColor(ImGuiCol_HeaderHovered, IM_COL32(150, 104, 52, 200));
  ImGui::PushStyleColor(ImGuiCol_HeaderActive, IM_COL32(92, 62, 32, 255));
  ImGui::PushStyleColor(ImGuiCol_PopupBg, IM_COL32(40, 29, 23, 245));
  // This count must match the pushes above for the destructor's pop.
  colors_ = 11;
}

InsetFrames::~InsetFrames() { ImGui::PopStyleColor(colors_); }

bool DeferredClick::Run(FormId form) {
  if (!work_) return true;
  void (*work)() = work_;
  // The work is cleared before it runs, so work that arms a new click or re-enters Run does not
  // run twice.
  work_ = nullptr;
  work();
  // False tells the caller that the work unloaded the form.
  return Forms().IsLoaded(form);
}

void InitializeAccountButton(clsGraphicalButton& button, GraphicalButtonOwner& owner, const ButtonImage& where,
                             std::string_view picture) {
  const std::string base = "\\RECURSOS\\" + std::string(picture);
  // Example: picture "Boton" loads \RECURSOS\Boton.jpg, BotonRollover.jpg and BotonClick.jpg.
  button.Initialize(where, base + ".jpg", base + "Rollover.jpg", base + "Click.jpg", owner);
}

void OpenWebAddress(const char* settingKey, const char* fallback) {
  std::string url = ReadIniValue(ResolvePath(kConfigIniFile), "WEB", settingKey);
  if (url.empty()) url = fallback;
  // An address that fails the check is dropped without a message.
  if (SafeWebAddress(url)) SDL_OpenURL(url.c_str());
}

}  // namespace kal
