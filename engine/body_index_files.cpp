/*
 * Reads and writes the indexed body, helmet, head, effect and tip tables. Each file is a banner, a
 * 16-bit record count, then fixed-size records numbered from 1. The load functions read a game
 * file into bytes. A missing or unreadable file becomes empty bytes, which fails the count read
 * and leaves the table cleared. Writing mirrors reading, with a zeroed banner and a count taken
 * from the table's last index.
 */
#include "engine/body_index_files.h"

#include <algorithm>

#include "core/paths.h"
#include "core/text_encoding.h"
#include "engine/byte_reader.h"
#include "engine/grh_tables_loader.h"

namespace kal {

namespace {

// Reads the banner and count, sizes the table (first..count, never more records than the
// file holds) and calls `record` for each index. False on a short or negative count.
template <class T, class ReadRecord>
bool ReadRecords(std::span<const uint8_t> bytes, IndexedTable<T>& table, int32_t first,
                 size_t recordBytes, ReadRecord record) {
  table.Clear();
  ByteReader in(bytes);
  in.Skip(kFileBannerBytes);
  const int16_t count = in.I16();
  if (in.Failed() || count < 0) return false;
  // A count larger than the remaining bytes allow is cut down. For example, count 10 with 50 bytes
  // left and 12-byte records keeps 4 records. The call then returns false, but the table still
  // holds those 4.
  const size_t present = std::min<size_t>(size_t(count), in.Remaining() / recordBytes);
  table.Reset(first, int32_t(present));
  for (int32_t index = 1; index <= int32_t(present); ++index) record(in, *table.Find(index));
  return present == size_t(count);
}

void ReadHeadingGraphics(ByteReader& in, std::array<GrhInstance, kHeadingSlots>& slots,
                         bool& empty) {
  int16_t graphics[kHeadingSlots] = {};
  // Every heading is read, even for an empty record, so the reader stays aligned on the next
  // record.
  for (int heading = 1; heading < kHeadingSlots; ++heading) graphics[heading] = in.I16();
  // A zero first heading marks the record empty, and its slots keep their defaults.
  empty = graphics[1] == 0;
  if (empty) return;
  for (int heading = 1; heading < kHeadingSlots; ++heading)
    SetGrhIndex(slots[size_t(heading)], graphics[heading], 0);
}

template <class T, class WriteRecord>
std::vector<uint8_t> WriteRecords(const IndexedTable<T>& table, WriteRecord record) {
  ByteWriter out;
  out.Zeros(kFileBannerBytes);
  // An empty table, or a negative last index, writes count 0 and no records. Every index from 1 to
  // last must exist, since Find's result is dereferenced.
  const int32_t last = table.Size() ? std::max(table.Last(), 0) : 0;
  out.I16(int16_t(last));
  for (int32_t index = 1; index <= last; ++index) record(out, *table.Find(index));
  return std::move(out.Data());
}

void WriteHeadingGraphics(ByteWriter& out, const std::array<GrhInstance, kHeadingSlots>& slots) {
  for (int heading = 1; heading < kHeadingSlots; ++heading)
    out.I16(int16_t(slots[size_t(heading)].GrhIndex));
}

template <class Reader>
bool LoadFile(std::string_view gamePath, Reader reader) {
  std::vector<uint8_t> bytes;
  // A failed read becomes empty bytes, so the reader alone decides the result.
  if (!ReadWholeFile(ResolvePath(gamePath), bytes)) bytes.clear();
  return reader(bytes);
}

}  // namespace

bool ReadBodies(std::span<const uint8_t> bytes, IndexedTable<BodyInfo>& table) {
  return ReadRecords(bytes, table, 0, 12, [](ByteReader& in, BodyInfo& body) {
    bool empty = false;
    ReadHeadingGraphics(in, body.Walk, empty);
    // The offsets are read before the empty check, so all 12 bytes of the record are consumed. An
    // empty body keeps its default offsets.
    const int16_t offsetX = in.I16();
    const int16_t offsetY = in.I16();
    if (empty) return;
    body.HeadOffsetX = offsetX;
    body.HeadOffsetY = offsetY;
  });
}

bool ReadHeads(std::span<const uint8_t> bytes, IndexedTable<HeadInfo>& table) {
  return ReadRecords(bytes, table, 0, 8, [](ByteReader& in, HeadInfo& head) {
    bool empty = false;
    ReadHeadingGraphics(in, head.Head, empty);
  });
}

bool ReadFxs(std::span<const uint8_t> bytes, IndexedTable<FxInfo>& table) {
  return ReadRecords(bytes, table, 1, 6, [](ByteReader& in, FxInfo& fx) {
    fx.Animation = in.I16();
    fx.OffsetX = in.I16();
    fx.OffsetY = in.I16();
  });
}

bool ReadTips(std::span<const uint8_t> bytes, IndexedTable<std::string>& table) {
  return ReadRecords(bytes, table, 1, kTipBytes, [](ByteReader& in, std::string& tip) {
    // The tip is decoded with its padding included, and nothing trims it.
    tip = Cp1252ToUtf8(in.Bytes(kTipBytes));
  });
}

std::vector<uint8_t> WriteBodies(const IndexedTable<BodyInfo>& table) {
  return WriteRecords(table, [](ByteWriter& out, const BodyInfo& body) {
    WriteHeadingGraphics(out, body.Walk);
    out.I16(int16_t(body.HeadOffsetX));
    out.I16(int16_t(body.HeadOffsetY));
  });
}

std::vector<uint8_t> WriteHeads(const IndexedTable<HeadInfo>& table) {
  return WriteRecords(table, [](ByteWriter& out, const HeadInfo& head) {
    WriteHeadingGraphics(out, head.Head);
  });
}

std::vector<uint8_t> WriteFxs(const IndexedTable<FxInfo>& table) {
  return WriteRecords(table, [](ByteWriter& out, const FxInfo& fx) {
    out.I16(fx.Animation);
    out.I16(fx.OffsetX);
    out.I16(fx.OffsetY);
  });
}

std::vector<uint8_t> WriteTips(const IndexedTable<std::string>& table) {
  return WriteRecords(table, [](ByteWriter& out, const std::string& tip) {
    std::string bytes = Utf8ToCp1252(tip);
    // resize pads a short tip with spaces and cuts a long one to kTipBytes. This keeps every
    // record the fixed size that ReadTips steps by.
    bytes.resize(kTipBytes, ' ');
    out.Bytes(bytes);
  });
}

bool LoadBodies() {
  return LoadFile("\\init\\Personajes.ind",
                  [](std::span<const uint8_t> b) { return ReadBodies(b, LoadableBodyTable()); });
}
bool LoadHelmets() {
  return LoadFile("\\init\\Cascos.ind",
                  [](std::span<const uint8_t> b) { return ReadHeads(b, LoadableHelmetTable()); });
}
bool LoadFxs() {
  return LoadFile("\\init\\Fxs.ind",
                  [](std::span<const uint8_t> b) { return ReadFxs(b, LoadableFxTable()); });
}
bool LoadTips() {
  return LoadFile("\\init\\Tips.ayu",
                  [](std::span<const uint8_t> b) { return ReadTips(b, LoadableTipTable()); });
}

bool LoadHeads() {
  std::error_code error;
  // Both files must exist. If either is missing, nothing is read and the head table is left as it
  // was.
  if (!std::filesystem::exists(ResolvePath("\\INIT\\CABEZAS.IND"), error) ||
      !std::filesystem::exists(ResolvePath("\\Recursos\\Clases\\Clases.ind"), error))
    return false;
  LoadFile("\\Recursos\\Clases\\Clases.ind",
           [](std::span<const uint8_t> b) { return ReadHeads(b, LoadableHeadTable()); });
  return true;
}

}  // namespace kal
