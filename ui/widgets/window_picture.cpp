/*
 * Loads a window's picture lazily on first use and draws it stretched over the window. Release
 * returns it to the unloaded state and, while an ImGui frame is open, defers destroying the
 * texture because that frame's draw lists may still reference it.
 */
#include "ui/widgets/window_picture.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <vector>

#include "core/paths.h"
#include "platform/sdl/game_window.h"
#include "ui/ui_frame.h"

namespace kal {

const PictureTexture& WindowPicture::Texture() {
  // tried_ is set only once a renderer exists, so an early call tries again later; a failed load
  // is not retried until Release.
  if (!tried_ && UiWindow() && UiWindow()->Renderer()) {
    tried_ = true;
    texture_ = LoadPictureTexture(UiWindow()->Renderer(), ResolvePath(gamePath_));
  }
  return texture_;
}

void WindowPicture::Draw(float width, float height) {
  if (!Available()) return;
  const ImVec2 origin = ImGui::GetWindowPos();
  ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(texture_.texture), origin,
                                       ImVec2(origin.x + width, origin.y + height));
}

namespace {

// Textures released while a frame is being built: its draw lists may still show them.
std::vector<SDL_Texture*>& ReleasedInFrame() {
  static std::vector<SDL_Texture*> textures;
  return textures;
}

}  // namespace

void DestroyPicturesReleasedInFrame() {
  for (SDL_Texture* texture : ReleasedInFrame()) SDL_DestroyTexture(texture);
  ReleasedInFrame().clear();
}

void WindowPicture::Release() {
  const ImGuiContext* context = ImGui::GetCurrentContext();
  if (texture_.texture && context && context->WithinFrameScope) ReleasedInFrame().push_back(texture_.texture);
  else if (texture_.texture) SDL_DestroyTexture(texture_.texture);
  // Clearing tried_ lets the next use load the picture again.
  texture_ = {};
  tried_ = false;
}

}  // namespace kal
