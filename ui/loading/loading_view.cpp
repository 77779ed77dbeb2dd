/*
 * Draws the loading form: a background picture with a filled bar drawn over it. The picture is
 * loaded once, the first time a frame runs while the game window exists, and is stretched to the
 * game size. The bar's width is read from the loading state on every frame. Unloading the form
 * destroys the texture and clears the tried flag, so the next showing loads the picture again.
 */
#include "ui/loading/loading_view.h"

#include <imgui.h>

#include "core/forms.h"
#include "core/paths.h"
#include "core/startup_loading_window.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/picture_texture.h"
#include "ui/form_views.h"
#include "ui/ui_frame.h"

namespace kal {
namespace {

// Where the bar `barra` sits over the picture; it grows to the right.
constexpr float kBarLeft = 228;
constexpr float kBarTop = 546;
constexpr float kBarHeight = 12;

PictureTexture background;
// Stops a missing or failed picture from being looked up again on every frame until the form
// unloads.
bool backgroundTried = false;

void ReleaseBackground() {
  if (background.texture) SDL_DestroyTexture(background.texture);
  background = {};
  backgroundTried = false;
}

void DrawLoadingWindow() {
  // Loading waits until the game window and its renderer exist; if loading fails the texture stays
  // null and only the bar is drawn.
  if (!backgroundTried && UiWindow()) {
    backgroundTried = true;
    background = LoadPictureTexture(UiWindow()->Renderer(), ResolvePath(kLoadingPicture));
  }
  const ImVec2 origin = ImGui::GetWindowPos();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  if (background.texture) {
    draw->AddImage(reinterpret_cast<ImTextureID>(background.texture), origin,
                   ImVec2(origin.x + kGameWidth, origin.y + kGameHeight));
  }
  const float width = static_cast<float>(LoadingWindow().barWidth);
  draw->AddRectFilled(ImVec2(origin.x + kBarLeft, origin.y + kBarTop),
                      ImVec2(origin.x + kBarLeft + width, origin.y + kBarTop + kBarHeight),
                      IM_COL32(200, 160, 60, 255));
  // The draw-list calls reserve no layout space, so the window takes the game size from this item.
  ImGui::Dummy(ImVec2(kGameWidth, kGameHeight));
}

}  // namespace

void RegisterLoadingView() {
  RegisterFormView(kLoadingForm, DrawLoadingWindow, {kGameWidth, kGameHeight, false});
  Forms().OnUnload(kLoadingForm, ReleaseBackground);
}

}  // namespace kal
