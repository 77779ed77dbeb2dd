/*
 * Gives the picture drawn under the pointer while an item is dragged. Pictures are cached by grh
 * index in a static map and kept for the life of the process. As a result, DragPointerCount grows
 * by one for each distinct index that resolved to a picture.
 */
#include "game/drag_pointer_picture.h"

#include <map>
#include <string>

#include "engine/grh.h"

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
  // An animated grh takes the picture of its first frame.
  if (grh && grh->NumFrames > 1 && !grh->Frames.empty()) grh = GrhData().Find(grh->Frames[0]);
  // Indices that resolve to nothing are not cached, so they are looked up again on every call.
  if (!grh || grh->FileNum <= 0) return nullptr;
  // Item bitmaps without a size of their own are one inventory cell.
  const DragPointerPicture picture{grh->FileNum, grh->SourceX, grh->SourceY, grh->PixelWidth > 0 ? grh->PixelWidth : 32,
                                   grh->PixelHeight > 0 ? grh->PixelHeight : 32};
  return &Pictures().emplace(key, picture).first->second;
}

size_t DragPointerCount() { return Pictures().size(); }

}  // namespace kal
