/*
 * Reads and writes the graphic index file, one record per graphic. ReadGrhIndex checks the header
 * count, sizes the table to 0..count, then reads records until the bytes run out, sending
 * one-frame records to ReadStill and longer ones to ReadAnimation. An animation copies its size
 * from its first frame's record, which must already be in the table. WriteGrhIndex therefore
 * writes the stills first and each animation only after its first frame. LoadGrhInfo reads a whole
 * file into the writable graphic table.
 */
#include "engine/grh_index_file.h"

#include "core/paths.h"
#include "engine/byte_reader.h"
#include "engine/grh_tables_loader.h"

namespace kal {

namespace {

// A still's frame list holds its own index, so frame lookups treat it as a one-frame animation of
// itself.
bool ReadStill(ByteReader& in, int32_t index, GrhInfo& grh) {
  grh.FileNum = in.I32();
  grh.SourceX = in.I16();
  grh.SourceY = in.I16();
  grh.PixelWidth = in.I16();
  grh.PixelHeight = in.I16();
  if (in.Failed() || grh.FileNum <= 0 || grh.SourceX < 0 || grh.SourceY < 0 ||
      grh.PixelWidth <= 0 || grh.PixelHeight <= 0)
    return false;
  // Sizes in tiles: a 64 x 48 pixel source gives 2 x 1.5 tiles.
  grh.TileWidth = float(grh.PixelWidth) / kTilePixels;
  grh.TileHeight = float(grh.PixelHeight) / kTilePixels;
  grh.Frames.assign(1, index);
  return true;
}

bool ReadAnimation(ByteReader& in, int32_t count, const IndexedTable<GrhInfo>& table,
                   GrhInfo& grh) {
  // Checks that the frame list fits in the remaining bytes before resizing, so a large NumFrames
  // cannot allocate beyond the input; at most 32767 frames, or 131068 bytes.
  if (size_t(grh.NumFrames) * 4 > in.Remaining()) return false;
  grh.Frames.resize(size_t(grh.NumFrames));
  for (int32_t& frame : grh.Frames) {
    frame = in.I32();
    if (frame < 1 || frame > count) return false;
  }
  grh.Speed = in.F32();
  // The negated comparison also refuses a NaN speed.
  if (in.Failed() || !(grh.Speed > 0)) return false;
  // A first frame whose record has not been read yet gives either no record or zero sizes, and the
  // record is refused.
  const GrhInfo* first = table.Find(grh.Frames[0]);
  if (!first || first->PixelWidth <= 0 || first->PixelHeight <= 0 || first->TileWidth <= 0 ||
      first->TileHeight <= 0)
    return false;
  grh.PixelWidth = first->PixelWidth;
  grh.PixelHeight = first->PixelHeight;
  grh.TileWidth = first->TileWidth;
  grh.TileHeight = first->TileHeight;
  return true;
}

void WriteStill(ByteWriter& out, int32_t index, int32_t fileNum, const GrhInfo& grh) {
  out.I32(index);
  out.I16(1);
  out.I32(fileNum);
  out.I16(grh.SourceX);
  out.I16(grh.SourceY);
  out.I16(grh.PixelWidth);
  out.I16(grh.PixelHeight);
}

void WriteAnimation(ByteWriter& out, int32_t index, const GrhInfo& grh) {
  out.I32(index);
  out.I16(grh.NumFrames);
  // Writes one index for each of NumFrames frames.
  for (int16_t i = 0; i < grh.NumFrames; ++i) out.I32(size_t(i) < grh.Frames.size() ? grh.Frames[size_t(i)] : 0);
  out.F32(grh.Speed);
}

}  // namespace

bool ReadGrhIndex(std::span<const uint8_t> bytes, IndexedTable<GrhInfo>& table) {
  table.Clear();
  ByteReader in(bytes);
  // The version is read and ignored; any value loads.
  in.I32();  // version
  const int32_t count = in.I32();
  if (in.Failed() || count < 0 || count > kMaxGrhCount) return false;
  // Index 0 is never filled, because records need an index of at least 1.
  table.Reset(0, count);
  // A trailing partial record sets the reader's failure flag and ends the load with false.
  while (!in.AtEnd()) {
    const int32_t index = in.I32();
    GrhInfo grh;
    grh.NumFrames = in.I16();
    if (in.Failed() || index < 1 || index > count || grh.NumFrames <= 0) return false;
    // A repeated index replaces the earlier record in the table.
    const bool ok = grh.NumFrames == 1 ? ReadStill(in, index, grh)
                                       : ReadAnimation(in, count, table, grh);
    if (!ok) return false;
    *table.Find(index) = std::move(grh);
  }
  return true;
}

std::vector<uint8_t> WriteGrhIndex(const IndexedTable<GrhInfo>& table, int32_t version) {
  ByteWriter out;
  out.I32(version);
  // An empty table writes count 0 and no records.
  const int32_t last = table.Size() ? table.Last() : 0;
  out.I32(last);
  // Marks written indexes, so each animation waits until its first frame's record is out.
  std::vector<bool> written(size_t(last) + 1, false);
  std::vector<int32_t> animations;
  for (int32_t index = 1; index <= last; ++index) {
    const GrhInfo& grh = *table.Find(index);
    if (grh.NumFrames == 1) {
      WriteStill(out, index, grh.FileNum, grh);
      written[size_t(index)] = true;
    } else if (grh.NumFrames > 1) {
      animations.push_back(index);
    }
  }
  // The reader sizes an animation from its first frame, so that frame's record goes first.
  while (!animations.empty()) {
    // Each pass writes the animations that can now go out. If animation 5 starts with animation 7,
    // and 7 starts with still 3, the first pass writes 7 and the second writes 5.
    std::vector<int32_t> waiting;
    for (const int32_t index : animations) {
      const GrhInfo& grh = *table.Find(index);
      const int32_t first = grh.Frames.empty() ? 0 : grh.Frames[0];
      if (first < 1 || first > last || written[size_t(first)]) {
        WriteAnimation(out, index, grh);
        written[size_t(index)] = true;
      } else {
        waiting.push_back(index);
      }
    }
    // When a pass writes nothing, the loop would never end. So a still with file number 1 and the
    // first frame's source rectangle is written for that frame. On reading, the frame's own later
    // record replaces it.
    if (!waiting.empty() && waiting.size() == animations.size()) {
      // Animations that start with one another (a file that defines a graphic twice can
      // make them): a still of the same size stands in for one until its own record.
      const int32_t first = table.Find(waiting.front())->Frames[0];
      WriteStill(out, first, 1, *table.Find(first));
      written[size_t(first)] = true;
    }
    animations = std::move(waiting);
  }
  return std::move(out.Data());
}

bool LoadGrhInfo(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes;
  // An unreadable file leaves the table empty rather than holding an earlier load.
  if (!ReadWholeFile(file, bytes)) {
    LoadableGrhData().Clear();
    return false;
  }
  return ReadGrhIndex(bytes, LoadableGrhData());
}

bool LoadGrhInfo() { return LoadGrhInfo(ResolvePath("\\INIT\\Graficos.ind")); }

}  // namespace kal
