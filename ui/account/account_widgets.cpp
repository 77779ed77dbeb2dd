#include "ui/account/account_widgets.h"

#include <SDL.h>
#include <imgui_stdlib.h>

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
  LimitData limit{maxChars};
  return ImGui::InputText(id, &text, flags, LimitLength, &limit);
}

bool KeyPressed(int imguiKey) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(imguiKey), false); }

void OpenWebAddress(const char* settingKey, const char* fallback) {
  std::string url = ReadIniValue(ResolvePath(kConfigIniFile), "WEB", settingKey);
  if (url.empty()) url = fallback;
  if (SafeWebAddress(url)) SDL_OpenURL(url.c_str());
}

}  // namespace kal
