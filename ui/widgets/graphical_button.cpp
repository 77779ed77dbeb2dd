/*
 * Gives picture buttons their pointer behaviour on top of ImGui. Each Draw turns hover, press and
 * release into MouseMove, MouseDown, MouseUp and Click, which pick the picture shown. The owner
 * tracks the highlighted button and, through EndFrame after the buttons are drawn, returns it to
 * normal when the pointer moves over the background. A shared hand texture loaded from an icon
 * replaces the system hand pointer when present.
 */
#include "ui/widgets/graphical_button.h"

#include <imgui.h>

#include <fstream>
#include <iterator>

#include "audio/audio.h"
#include "core/paths.h"
#include "resources/icon_image.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/picture_texture.h"
#include "ui/ui_frame.h"

namespace kal {
namespace {

struct HandCursor {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};
HandCursor g_hand;

SDL_Renderer* CurrentRenderer() { return UiWindow() ? UiWindow()->Renderer() : nullptr; }

}  // namespace

// The pointer over a button: the icon drawn at the pointer (its centre on the hot spot, as
// an icon used as a pointer has), or the system hand.
void ShowHandPointer() {
  if (!g_hand.texture) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    return;
  }
  ImGui::SetMouseCursor(ImGuiMouseCursor_None);
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  // The icon's centre sits on the pointer: a 32 by 32 icon is drawn from 16 pixels left of and 16
  // above it.
  const ImVec2 min(mouse.x - g_hand.width / 2.0f, mouse.y - g_hand.height / 2.0f);
  ImGui::GetForegroundDrawList()->AddImage(
      g_hand.texture, min, ImVec2(min.x + float(g_hand.width), min.y + float(g_hand.height)));
}

// ---- owner ---------------------------------------------------------------------------

void GraphicalButtonOwner::BackgroundMouseMove() {
  if (LastPressed) LastPressed->ToggleToNormal();
}

void GraphicalButtonOwner::EndFrame() {
  const ImVec2 delta = ImGui::GetIO().MouseDelta;
  const bool moved = delta.x != 0.0f || delta.y != 0.0f;
  if (moved && !pointerOnButton && ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows))
    BackgroundMouseMove();
  // Cleared for the next frame; each button's Draw sets it again before EndFrame runs.
  pointerOnButton = false;
}

// ---- button --------------------------------------------------------------------------

clsGraphicalButton::~clsGraphicalButton() {
  // Without this, the owner would keep pointing at a destroyed button.
  if (owner_ && owner_->LastPressed == this) owner_->LastPressed = nullptr;
  FreePictures();
}

void clsGraphicalButton::FreePictures() {
  for (Texture& picture : pictures_) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture = {};
  }
}

void clsGraphicalButton::Initialize(const ButtonImage& imgButton, std::string_view imgNormalPath,
                                    std::string_view imgRollOverPath, std::string_view imgClickPath,
                                    GraphicalButtonOwner& Formulario, std::string_view imgDisabledPath,
                                    bool StartDisabled, bool MakeClickSound, bool ShowHandPointer) {
  // Initialising again frees the earlier pictures first, so none leak.
  FreePictures();
  image_ = imgButton;
  owner_ = &Formulario;
  makeClickSound_ = MakeClickSound;
  handPointer_ = ShowHandPointer;
  rolledOver_ = false;
  pressed_ = false;

  // These are indexed as Picture: Normal, RollOver, Click, Disabled. An empty path, or no renderer
  // yet, leaves that picture empty.
  const std::string_view paths[] = {imgNormalPath, imgRollOverPath, imgClickPath, imgDisabledPath};
  if (SDL_Renderer* renderer = CurrentRenderer()) {
    for (size_t i = 0; i < pictures_.size(); ++i) {
      if (paths[i].empty()) continue;
      const PictureTexture loaded = LoadPictureTexture(renderer, ResolvePath(paths[i]));
      pictures_[i] = {loaded.texture, loaded.width, loaded.height};
    }
  }
  // A zero size takes the normal picture's size. With no normal picture it stays 0, and Draw sizes
  // a plain button to its caption.
  if (image_.width <= 0 || image_.height <= 0) {
    image_.width = float(pictures_[0].width);
    image_.height = float(pictures_[0].height);
  }
  disabled_ = StartDisabled;
  Show(StartDisabled ? Picture::Disabled : Picture::Normal);
}

void clsGraphicalButton::ToggleToNormal() {
  if (disabled_ || !rolledOver_) return;
  Show(Picture::Normal);
  rolledOver_ = false;
}

void clsGraphicalButton::EnableButton(bool ToogleEnable) {
  // Nothing changes when the button is already in the asked state; otherwise the roll-over is
  // cleared so the next move highlights it again.
  if (disabled_ == !ToogleEnable) return;
  rolledOver_ = false;
  disabled_ = !ToogleEnable;
}

void clsGraphicalButton::MouseDown() {
  if (disabled_) return;
  pressed_ = true;
  Show(Picture::Click);
}

void clsGraphicalButton::MouseUp() {
  pressed_ = false;
  if (disabled_) return;
  Show(Picture::RollOver);
}

void clsGraphicalButton::Click() {
  if (disabled_) return;
  if (makeClickSound_) Audio().PlayWave("click.Wav", 0, 0, kLoopKeep);
}

void clsGraphicalButton::MouseMove() {
  // Only the first move onto the button acts, until ToggleToNormal clears the roll-over.
  if (disabled_ || rolledOver_) return;
  if (owner_) {
    if (owner_->LastPressed && owner_->LastPressed != this) owner_->LastPressed->ToggleToNormal();
    owner_->LastPressed = this;
  }
  Show(Picture::RollOver);
  rolledOver_ = true;
}

bool clsGraphicalButton::Draw() {
  ImGui::SetCursorPos(ImVec2(image_.left, image_.top));
  ImGui::PushID(this);
  const ImVec2 size(image_.width > 0 ? image_.width : 1.0f, image_.height > 0 ? image_.height : 1.0f);
  // A missing picture for the current state falls back to the normal one.
  const Texture& picture = pictures_[size_t(shown_)].texture ? pictures_[size_t(shown_)] : pictures_[0];
  bool clicked;
  if (picture.texture) {
    // The invisible button takes the clicks, and the image is stretched over its rectangle.
    clicked = ImGui::InvisibleButton("##picture", size);
    ImGui::GetWindowDrawList()->AddImage(picture.texture, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
  } else {
    const std::string label = image_.caption + "##plain";
    clicked = ImGui::Button(label.c_str(), image_.width > 0 ? size : ImVec2(0, 0));
  }
  const bool hovered = ImGui::IsItemHovered();
  ImGui::PopID();

  // A held button keeps the pointer to itself, as a captured mouse does.
  if ((hovered || pressed_) && owner_) owner_->pointerOnButton = true;
  // A disabled button has already claimed the pointer above, so the owner sees no background move,
  // but it gives no events and no click.
  if (disabled_) {
    pressed_ = false;
    return false;
  }
  if (hovered && handPointer_) ShowHandPointer();

  const ImGuiIO& io = ImGui::GetIO();
  // Events follow the order move, press, release, click. ImGui reports the click on the release
  // frame, so MouseUp runs before Click.
  if ((hovered || pressed_) && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) MouseMove();
  if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) MouseDown();
  if (pressed_ && ImGui::IsMouseReleased(ImGuiMouseButton_Left)) MouseUp();
  if (clicked) Click();
  return clicked;
}

// ---- hand pointer --------------------------------------------------------------------

bool LoadHandCursor(const std::filesystem::path& icoFile) {
  std::ifstream in(icoFile, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
  const IconImage icon = DecodeIcon(bytes);
  SDL_Renderer* renderer = CurrentRenderer();
  if (icon.rgba.empty() || !renderer) return false;

  // The surface wraps the icon's pixels without copying them, and the texture takes its own copy,
  // so the surface is freed right after. Each pixel is 4 bytes, hence the pitch.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height, 32, icon.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The old pointer is released only once the new texture exists, so a failed load keeps it.
  ReleaseHandCursor();
  g_hand = {texture, icon.width, icon.height};
  return true;
}

void ReleaseHandCursor() {
  if (g_hand.texture) SDL_DestroyTexture(g_hand.texture);
  g_hand = {};
}

}  // namespace kal
