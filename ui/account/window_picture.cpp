/*
 * Loads an account window's background texture on the first Draw made while a UI window exists,
 * and draws it behind the widgets, stretched from the window's corner to the given size. Release
 * frees the texture and clears the attempt, so a later Draw reads the file again.
 */
#include "ui/account/window_picture.h"

#include <imgui.h>

#include "core/paths.h"
#include "platform/sdl/game_window.h"
#include "ui/ui_frame.h"

namespace kal {

void WindowPicture::Draw(float width, float height) {
  // tried_ is set even when loading fails, so a missing file is looked up only once per load, not
  // once per frame.
  if (!tried_ && UiWindow()) {
    tried_ = true;
    texture_ = LoadPictureTexture(UiWindow()->Renderer(), ResolvePath(gamePath_));
  }
  if (!texture_.texture) return;
  const ImVec2 origin = ImGui::GetWindowPos();
  ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(texture_.texture), origin,
                                       ImVec2(origin.x + width, origin.y + height));
}

void WindowPicture::Release() {
  if (texture_.texture) SDL_DestroyTexture(texture_.texture);
  texture_ = {};
  tried_ = false;
}

}  // namespace kal
