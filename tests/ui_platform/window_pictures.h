#pragma once
// Pictures of the headless game window: read from its renderer, kept as BMP files under
// the build's artifacts for a person to look at, and the place of the box on screen.
#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/picture_checks.h"
#include "ui/ui_frame.h"
#include "platform/sdl/game_window.h"

namespace kal::test {

inline Picture ReadWindow() {
  GameWindow* window = UiWindow();
  if (!window || !window->Renderer()) return {};
  SDL_Renderer* renderer = window->Renderer();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return {};
  Picture picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h))};
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.px.data(), w * 4) != 0) return {};
  return picture;
}

inline void SavePicture(const Picture& picture, const std::string& name) {
  if (picture.Empty()) return;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.px.data()), picture.w,
                                                         picture.h, 32, picture.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return;
  const std::filesystem::path file = std::filesystem::path(KAL_BINARY_DIR) / "artifacts" / (name + ".bmp");
  std::filesystem::create_directories(file.parent_path());
  EXPECT_EQ(SDL_SaveBMP(shot, file.c_str()), 0) << file;
  SDL_FreeSurface(shot);
}

// Where the message or input box on top stands, while one is drawn.
inline std::optional<PictureRect> TopBoxRect() {
  const ImGuiWindow* w = ImGui::FindWindowByName("###dialog_box");
  if (!w || !w->Active) return std::nullopt;
  return PictureRect{static_cast<int>(w->Pos.x), static_cast<int>(w->Pos.y), static_cast<int>(w->Size.x),
                     static_cast<int>(w->Size.y)};
}

}  // namespace kal::test
