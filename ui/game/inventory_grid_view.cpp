/*
 * Draws an inventory grid straight into the window's draw list. It starts with a black backdrop
 * the size of the layout. Then, cell by cell from the first visible slot, it draws the item's
 * picture cut from its cached surface, the amount, the equipped mark and the selection frame. Slot
 * contents come from InventoryGrid; layout, columns, scroll start and selection come from
 * clsGrapchicalInventory.
 */
#include "ui/game/inventory_grid_view.h"

#include "core/graphical_inventory.h"
#include "core/views/inventory_grid.h"
#include "engine/grh.h"
#include "engine/surface_manager.h"
#include "engine/tile_engine.h"
#include "platform/sdl/imgui_layer.h"
#include "platform/sdl/render_device.h"

namespace kal {
namespace {

// Eight points at 96 pixels per inch, which is about 10.7 pixels.
constexpr float kAmountFontPixels = 8.0f * 96.0f / 72.0f;  // Tahoma bold, 8 points

// The first frame of an item's graphic, when the cache has its bitmap.
void DrawItemPicture(ImDrawList* list, int grhIndex, ImVec2 at, ImVec2 size) {
  const GrhInfo* grh = GrhData().Find(grhIndex);
  if (!grh) return;
  // An animation is shown by the graphic of its first frame.
  if (grh->NumFrames > 1 && !grh->Frames.empty()) grh = GrhData().Find(grh->Frames[0]);
  auto* device = dynamic_cast<SdlDrawDevice*>(Engine().Device);
  if (!grh || !device || !Engine().Surfaces) return;
  SDL_Texture* texture = device->Texture(Engine().Surfaces->Surface(grh->FileNum));
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return;
  // The source corner is taken as a fraction of the texture. SourceX 64 in a 256-wide texture
  // gives u 0.25, and a 32-pixel tile then ends at 0.375, so the picture is cut at tile size and
  // not scaled.
  const ImVec2 uv0(static_cast<float>(grh->SourceX) / static_cast<float>(w), static_cast<float>(grh->SourceY) / static_cast<float>(h));
  const ImVec2 uv1(uv0.x + size.x / static_cast<float>(w), uv0.y + size.y / static_cast<float>(h));
  list->AddImage(texture, at, ImVec2(at.x + size.x, at.y + size.y), uv0, uv1);
}

}  // namespace

void DrawInventoryGrid(const clsGrapchicalInventory& inv, const InventoryGrid& items, ImVec2 corner) {
  const auto& l = inv.GetLayout();
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddRectFilled(corner, ImVec2(corner.x + static_cast<float>(l.width), corner.y + static_cast<float>(l.height)),
                      IM_COL32(0, 0, 0, 255));
  const int columns = inv.Columns();
  const ImVec2 tile(static_cast<float>(l.tileWidth), static_cast<float>(l.tileHeight));
  // n counts the cells drawn, so the first visible slot sits top left whatever its number. Slots
  // run up to MaxObjs inclusive.
  for (int slot = inv.FirstVisibleSlot(), n = 0; slot <= inv.MaxObjs(); ++slot, ++n) {
    // With 5 columns, n = 7 lands in column 2, row 1.
    const float x = corner.x + static_cast<float>((n % columns) * l.tileWidth);
    const float y = corner.y + static_cast<float>((n / columns) * l.tileHeight);
    // Stops at the first row that would reach past the layout's bottom edge.
    if (y + tile.y > corner.y + static_cast<float>(l.height)) break;
    const SlotItem& item = items.Item(slot);
    // Grh 0 marks an empty slot, which gets no amount, mark or selection frame.
    if (item.GrhIndex == 0) continue;
    DrawItemPicture(list, item.GrhIndex, ImVec2(x + static_cast<float>(l.startX), y + static_cast<float>(l.startY)), tile);
    const std::string amount = l.formatAmounts ? FormatAmount(item.Amount) : std::to_string(item.Amount);
    // The grid's own small bold type, kept inside its cell.
    list->PushClipRect(ImVec2(x, y), ImVec2(x + tile.x, y + tile.y), true);
    list->AddText(BoldFont(), kAmountFontPixels,
                  ImVec2(x + static_cast<float>(l.startX) / 2, y + static_cast<float>(l.startY) / 2),
                  IM_COL32(255, 255, 255, 255), amount.c_str());
    list->PopClipRect();
    if (item.Equipped) list->AddText(ImVec2(x + 20, y + 20), IM_COL32(255, 255, 0, 255), "+");
    if (slot == inv.SelectedItem() && l.selectionFrame)
      list->AddRect(ImVec2(x, y), ImVec2(x + tile.x, y + tile.y), IM_COL32(142, 107, 35, 255));
  }
}

}  // namespace kal
