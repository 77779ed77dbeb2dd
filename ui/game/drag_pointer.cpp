/*
 * Draws an item's picture in place of the mouse pointer on ImGui's foreground layer and hides the
 * system cursor. It does this either for the main inventory's drag or for a given graphic index,
 * cutting the picture out of its engine surface's SDL texture with UV coordinates.
 */
#include "ui/game/drag_pointer.h"

#include <imgui.h>

#include "core/graphical_inventory.h"
#include "engine/surface_manager.h"
#include "engine/tile_engine.h"
#include "platform/sdl/render_device.h"
#include "game/main_window_mouse.h"

namespace kal {

void DrawDragPointer() {
  const int grhIndex = MainMouse().DragPointerGrh;
  // The picture is drawn only while the main inventory is moving an item and a drag graphic is
  // set.
  if (!MainInventory().uMoveItem || grhIndex == 0) return;
  DrawItemPointer(grhIndex);
}

void DrawItemPointer(int grhIndex) {
  const DragPointerPicture* picture = DragPointerFor(grhIndex);
  auto* device = dynamic_cast<SdlDrawDevice*>(Engine().Device);
  // Nothing is drawn without a picture, an SDL draw device and the surface manager.
  if (!picture || !device || !Engine().Surfaces) return;
  SDL_Texture* texture = device->Texture(Engine().Surfaces->Surface(picture->FileNum));
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return;
  const float pw = static_cast<float>(picture->Width), ph = static_cast<float>(picture->Height);
  // UVs are fractions of the texture: in a 256 by 256 texture, a 32 by 32 picture at (32, 64)
  // gives uv0 (0.125, 0.25) and uv1 (0.25, 0.375).
  const ImVec2 uv0(static_cast<float>(picture->SourceX) / static_cast<float>(w),
                   static_cast<float>(picture->SourceY) / static_cast<float>(h));
  const ImVec2 uv1(uv0.x + pw / static_cast<float>(w), uv0.y + ph / static_cast<float>(h));
  // The picture's centre is the hot spot, as with an icon used as a pointer.
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const ImVec2 min(mouse.x - pw / 2, mouse.y - ph / 2);
  // The system cursor is hidden only in frames where the picture is actually drawn.
  ImGui::SetMouseCursor(ImGuiMouseCursor_None);
  ImGui::GetForegroundDrawList()->AddImage(texture, min, ImVec2(min.x + pw, min.y + ph), uv0, uv1);
}

}  // namespace kal
