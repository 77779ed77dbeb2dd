#pragma once
// The pointer of an inventory drag: the dragged item's picture at the pointer. The
// pictures are kept for the whole run under graphic number & "g", each made from the
// first frame of the graphic in its bitmap of the graphics archive.
#include <cstdint>
#include <string>

namespace kal {

struct DragPointerPicture {
  int32_t FileNum = 0;
  int SourceX = 0, SourceY = 0, Width = 0, Height = 0;
};

// The picture for a graphic, made and kept on first use; null for an unknown graphic.
const DragPointerPicture* DragPointerFor(int grhIndex);
size_t DragPointerCount();

// Over the inventory: the dragged item's picture while a drag is under way, else the
// normal pointer.
void DrawDragPointer();
// The item's picture as the pointer for this frame (any grid's drag).
void DrawItemPointer(int grhIndex);

}  // namespace kal
