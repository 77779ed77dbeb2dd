#pragma once
// The pointer of an inventory drag: the dragged item's picture at the pointer
// (game/drag_pointer_picture.h).
#include "game/drag_pointer_picture.h"

namespace kal {

// Over the inventory: the dragged item's picture while a drag is under way, else the
// normal pointer.
void DrawDragPointer();
// The item's picture as the pointer for this frame (any grid's drag).
void DrawItemPointer(int grhIndex);

}  // namespace kal
