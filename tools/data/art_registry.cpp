/*
 * Bitmaps get consecutive file numbers starting at 1. Graphics are kept in a map keyed by graphic
 * number, filled either at a number the caller chooses or at the next number that is neither fixed
 * nor taken. Slot rejects any number already in use. Animations check that each frame is an
 * earlier still, and Table then flattens the map into an indexed table running from 0 to the
 * highest number.
 */
#include "tools/data/art_registry.h"

#include <stdexcept>

#include "tools/data/demo_world_table.h"

namespace kal::data {

// A number counts as fixed if it is the gold graphic, a tree or water graphic, or lies in either
// closed range of fixed art or object graphics.
bool IsFixedGraphicNumber(int32_t grh) {
  return grh == kGoldGrh || IsTreeGrh(grh) || IsWaterGrh(grh) ||
         (grh >= kFixedArtFirst && grh <= kFixedArtLast) ||
         (grh >= kObjectGrhBase && grh <= kObjectGrhLast);
}

int32_t ArtRegistry::AddBitmap(Image image) {
  const int32_t file = nextFile_++;
  bitmaps_.emplace(file, std::move(image));
  return file;
}

// nextGrh_ only grows, so a number skipped here is not offered again; numbers placed by the At
// methods ahead of it are skipped because grhs_ already holds them.
int32_t ArtRegistry::NextFree() {
  while (IsFixedGraphicNumber(nextGrh_) || grhs_.count(nextGrh_))
    ++nextGrh_;
  return nextGrh_++;
}

GrhInfo& ArtRegistry::Slot(int32_t grh) {
  // Zero and negative numbers are refused as well as repeats; emplace inserts a blank GrhInfo only
  // when the number is new.
  if (grh <= 0 || !grhs_.emplace(grh, GrhInfo{}).second) throw std::logic_error("graphic number used twice");
  return grhs_[grh];
}

const GrhInfo* ArtRegistry::Find(int32_t grh) const {
  const auto it = grhs_.find(grh);
  return it == grhs_.end() ? nullptr : &it->second;
}

IndexedTable<GrhInfo> ArtRegistry::Table() const {
  IndexedTable<GrhInfo> table{"demo graphics"};
  // An empty registry resets to the range 0..0; otherwise the range ends at the map's largest key.
  table.Reset(0, grhs_.empty() ? 0 : grhs_.rbegin()->first);
  for (const auto& [grh, info] : grhs_) *table.Find(grh) = info;
  return table;
}

int32_t ArtRegistry::Still(int32_t fileNum, int x, int y, int w, int h) {
  return StillAt(NextFree(), fileNum, x, y, w, h);
}

int32_t ArtRegistry::StillAt(int32_t grh, int32_t fileNum, int x, int y, int w, int h) {
  GrhInfo& info = Slot(grh);
  info.NumFrames = 1;
  info.FileNum = fileNum;
  info.SourceX = int16_t(x);
  info.SourceY = int16_t(y);
  info.PixelWidth = int16_t(w);
  info.PixelHeight = int16_t(h);
  // Tile size counts 32-pixel tiles, so a 64x96 tree is 2 by 3 tiles.
  info.TileWidth = float(w) / 32;
  info.TileHeight = float(h) / 32;
  info.Frames = {grh};
  return grh;
}

int32_t ArtRegistry::Animation(const std::vector<int32_t>& frames, float speedMs) {
  return AnimationAt(NextFree(), frames, speedMs);
}

int32_t ArtRegistry::AnimationAt(int32_t grh, const std::vector<int32_t>& frames, float speedMs) {
  // A frame must be numbered below the animation and be a single-frame still, so nested animations
  // are refused; an empty list passes this loop, but frames.at(0) then throws std::out_of_range.
  for (int32_t f : frames)
    if (f >= grh || !Find(f) || Find(f)->NumFrames != 1)
      throw std::logic_error("animation frames must be stills defined before it");
  // Only the first frame supplies the size, and later frames are not compared with it.
  const GrhInfo first = *Find(frames.at(0));
  GrhInfo& info = Slot(grh);
  info.NumFrames = int16_t(frames.size());
  info.Frames = frames;
  info.Speed = speedMs;
  info.PixelWidth = first.PixelWidth;
  info.PixelHeight = first.PixelHeight;
  info.TileWidth = first.TileWidth;
  info.TileHeight = first.TileHeight;
  return grh;
}

}  // namespace kal::data
