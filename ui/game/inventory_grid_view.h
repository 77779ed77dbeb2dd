#pragma once
// Draws an item grid at a screen corner: item pictures from the surface cache, amounts,
// the equipped mark and the selection frame.
#include <imgui.h>

namespace kal {

class clsGrapchicalInventory;
struct InventoryGrid;

void DrawInventoryGrid(const clsGrapchicalInventory& inv, const InventoryGrid& items, ImVec2 corner);

}  // namespace kal
