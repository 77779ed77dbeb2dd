#pragma once
// The picture of an inventory drag's pointer: kept for the whole run under graphic
// number & "g", each made from the first frame of the graphic in its bitmap of the
// graphics archive.
#include <cstddef>
#include <cstdint>

namespace kal {

struct DragPointerPicture {
  int32_t FileNum = 0;
  int SourceX = 0, SourceY = 0, Width = 0, Height = 0;
};

// The picture for a graphic, made and kept on first use; null for an unknown graphic.
const DragPointerPicture* DragPointerFor(int grhIndex);
size_t DragPointerCount();

}  // namespace kal
