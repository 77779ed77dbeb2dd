#include "ui/game/drag_pointer.h"

#include <imgui.h>

#include <map>

#include "core/graphical_inventory.h"
#include "engine/grh.h"
#include "engine/surface_manager.h"
#include "engine/tile_engine.h"
#include "platform/sdl/render_device.h"
#include "ui/game/main_window_mouse.h"

namespace kal {
namespace {

std::map<std::string, DragPointerPicture>& Pictures() {
  static std::map<std::string, DragPointerPicture> pictures;  // ImageList1
  return pictures;
}

}  // namespace

const DragPointerPicture* DragPointerFor(int grhIndex) {
  const std::string key = std::to_string(grhIndex) + "g";
  if (auto found = Pictures().find(key); found != Pictures().end()) return &found->second;
  const GrhInfo* grh = GrhData().Find(grhIndex);
  if (grh && grh->NumFrames > 1 && !grh->Frames.empty()) grh = GrhData().Find(grh->Frames[0]);
  if (!grh || grh->FileNum <= 0) return nullptr;
  // Item bitmaps without a size of their own are one inventory cell.
  const DragPointerPicture picture{grh->FileNum, grh->SourceX, grh->SourceY, grh->PixelWidth > 0 ? grh->PixelWidth : 32,
                                   grh->PixelHeight > 0 ? grh->PixelHeight : 32};
  return &Pictures().emplace(key, picture).first->second;
}

size_t DragPointerCount() { return Pictures().size(); }

void DrawDragPointer() {
  const int grhIndex = MainMouse().DragPointerGrh;
  if (!MainInventory().uMoveItem || grhIndex == 0) return;
  DrawItemPointer(grhIndex);
}

void DrawItemPointer(int grhIndex) {
  const DragPointerPicture* picture = DragPointerFor(grhIndex);
  auto* device = dynamic_cast<SdlDrawDevice*>(Engine().Device);
  if (!picture || !device || !Engine().Surfaces) return;
  SDL_Texture* texture = device->Texture(Engine().Surfaces->Surface(picture->FileNum));
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return;
  const float pw = static_cast<float>(picture->Width), ph = static_cast<float>(picture->Height);
  const ImVec2 uv0(static_cast<float>(picture->SourceX) / static_cast<float>(w),
                   static_cast<float>(picture->SourceY) / static_cast<float>(h));
  const ImVec2 uv1(uv0.x + pw / static_cast<float>(w), uv0.y + ph / static_cast<float>(h));
  // The picture's centre is the hot spot, as with an icon used as a pointer.
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const ImVec2 min(mouse.x - pw / 2, mouse.y - ph / 2);
  ImGui::SetMouseCursor(ImGuiMouseCursor_None);
  ImGui::GetForegroundDrawList()->AddImage(texture, min, ImVec2(min.x + pw, min.y + ph), uv0, uv1);
}

}  // namespace kal
