#pragma once
// Collects the demo art: numbered bitmaps and the graphic table that points into them.
// Fixed graphic numbers (water, the camp fire, trees, gold) are placed explicitly; every
// other graphic takes the next free number, skipping the fixed ranges.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/grh.h"
#include "tools/data/pixel_image.h"

namespace kal::data {

class ArtRegistry {
 public:
  // A new bitmap; returns its file number.
  int32_t AddBitmap(Image image);
  // A still graphic over a rectangle of a bitmap, at the next free or at a fixed number.
  int32_t Still(int32_t fileNum, int x, int y, int w, int h);
  int32_t StillAt(int32_t grh, int32_t fileNum, int x, int y, int w, int h);
  // A whole image as its own bitmap and still graphic.
  int32_t StillImage(Image image) {
    const int w = image.W(), h = image.H();
    return Still(AddBitmap(std::move(image)), 0, 0, w, h);
  }
  int32_t StillImageAt(int32_t grh, Image image) {
    const int w = image.W(), h = image.H();
    return StillAt(grh, AddBitmap(std::move(image)), 0, 0, w, h);
  }
  // An animation over already defined frames (which must have lower numbers).
  int32_t Animation(const std::vector<int32_t>& frames, float speedMs);
  int32_t AnimationAt(int32_t grh, const std::vector<int32_t>& frames, float speedMs);

  // The graphic table 0..highest number.
  IndexedTable<GrhInfo> Table() const;
  const GrhInfo* Find(int32_t grh) const;
  const std::map<int32_t, Image>& Bitmaps() const { return bitmaps_; }

 private:
  int32_t NextFree();
  GrhInfo& Slot(int32_t grh);

  std::map<int32_t, GrhInfo> grhs_;
  std::map<int32_t, Image> bitmaps_;
  int32_t nextGrh_ = 1;
  int32_t nextFile_ = 1;
};

// Numbers that NextFree never hands out.
bool IsFixedGraphicNumber(int32_t grh);

}  // namespace kal::data
