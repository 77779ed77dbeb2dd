#include "ui/game/world_map_window.h"

#include <imgui.h>

#include <algorithm>

#include "audio/audio.h"
#include "core/forms.h"
#include "ui/widgets/window_picture.h"
#include "ui/form_views.h"
#include "ui/game/main_window_panel.h"
#include "ui/ui_frame.h"

namespace kal {
namespace {

constexpr FormId kForm = FormId::frmMapa;
constexpr char kPicture[] = "\\RECURSOS\\MapaMundo.jpg";
constexpr float kCloseWidth = 110, kCloseHeight = 28, kCloseCentreFromBottom = 30;

// Read on the first frame the window is up, released when it unloads.
WindowPicture picture(kPicture);

// "Cerrar" unloads the window at the start of the next frame: this frame's draw list still
// holds the picture.
bool closing = false;

void ReleasePicture() {
  picture.Release();
  closing = false;
}

void Close() {
  Audio().PlayWave("click.Wav");
  closing = true;
}

// The picture's size, scaled down (never up) to the room ImGui gives a window in the game
// window, so that a large picture is shown whole with its caption.
ImVec2 ShownSize(const PictureTexture& t) {
  const ImVec2 room(ImGui::GetMainViewport()->WorkSize.x - ImGui::GetStyle().DisplaySafeAreaPadding.x * 2,
                    ImGui::GetMainViewport()->WorkSize.y - ImGui::GetStyle().DisplaySafeAreaPadding.y * 2);
  const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
  const float scale = std::min({1.0f, room.x / w, room.y / h});
  return ImVec2(w * scale, h * scale);
}

void DrawPictureWindow(const PictureTexture& t) {
  const ImVec2 size = ShownSize(t);
  const ImVec2 origin = ImGui::GetWindowPos();
  ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(t.texture), origin,
                                       ImVec2(origin.x + size.x, origin.y + size.y));
  ImGui::Dummy(size);  // the window takes the picture's size
  const ImVec2 at((size.x - kCloseWidth) / 2, size.y - kCloseCentreFromBottom - kCloseHeight / 2);
  ImGui::SetCursorPos(at);
  if (ImGui::InvisibleButton("Cerrar", ImVec2(kCloseWidth, kCloseHeight))) Close();
  const bool hovered = ImGui::IsItemHovered();
  const ImVec2 caption = ImGui::CalcTextSize("Cerrar");
  DrawWindowText(at.x + (kCloseWidth - caption.x) / 2, at.y + (kCloseHeight - caption.y) / 2, "Cerrar",
                 hovered ? IM_COL32(255, 240, 170, 255) : IM_COL32(240, 226, 190, 255));
}

// The window has no padding of its own (the picture starts at its corner): indent by hand.
void DrawPlainWindow() {
  ImGui::SetCursorPos(ImVec2(12, 10));
  ImGui::BeginGroup();
  ImGui::TextUnformatted("Mapa del mundo");
  ImGui::Separator();
  if (ImGui::Button("Cerrar")) Close();
  ImGui::EndGroup();
  ImGui::Dummy(ImVec2(ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x + 12, 6));
}

void DrawWorldMap() {
  if (closing) {
    Forms().Unload(kForm);
    return;
  }
  const PictureTexture& t = picture.Texture();
  if (t.texture && t.width > 0 && t.height > 0) DrawPictureWindow(t);
  else DrawPlainWindow();
}

}  // namespace

void RegisterWorldMapWindow() {
  RegisterFormView(kForm, DrawWorldMap, FormLayout{0, 0, false, true});
  Forms().OnUnload(kForm, ReleasePicture);
}

}  // namespace kal
