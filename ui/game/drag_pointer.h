#pragma once
// The pointer of an inventory drag: the dragged item's picture at the pointer
// (game/drag_pointer_picture.h).
#include "game/drag_pointer_picture.h"

namespace kal {

// Over the inventory: the dragged item's picture while a drag is under way, else the
// normal pointer.
void DrawDragPointer();

}  // namespace kal
