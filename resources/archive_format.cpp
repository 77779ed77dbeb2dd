/*
 * Converts entry names between UTF-8 and the table's fixed 16-byte form, and encodes the header
 * and entries to and from their little-endian layout. Tables are sorted and searched on the raw
 * name bytes, so FitEntryName and CompareEntryNames must produce the same order that built the
 * table.
 */
#include "resources/archive_format.h"

#include <algorithm>
#include <cstring>

#include "core/little_endian.h"
#include "core/text_encoding.h"

namespace kal {

EntryName FitEntryName(std::string_view utf8Name) {
  EntryName name;
  name.fill(' ');
  // Plain ASCII names (all the game's) need no conversion.
  if (std::all_of(utf8Name.begin(), utf8Name.end(), [](char c) { return static_cast<uint8_t>(c) < 0x80; })) {
    for (size_t i = 0; i < std::min(utf8Name.size(), name.size()); ++i) {
      const char c = utf8Name[i];
      name[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return name;
  }
  const std::string bytes = Utf8ToCp1252(UpperCase(utf8Name));
  std::memcpy(name.data(), bytes.data(), std::min(bytes.size(), name.size()));
  return name;
}

std::string EntryNameText(const EntryName& name) {
  size_t length = name.size();
  while (length > 0 && name[length - 1] == ' ') --length;
  return Cp1252ToUtf8(std::string_view(name.data(), length));
}

int CompareEntryNames(const EntryName& a, const EntryName& b) {
  // memcmp compares as unsigned char, so Windows-1252 bytes above 0x7F sort after all ASCII.
  return std::memcmp(a.data(), b.data(), a.size());  // unsigned bytes: ordinal order
}

int32_t ReadInt32LE(const uint8_t* p) { return static_cast<int32_t>(LoadLittle<uint32_t>(p)); }

void WriteInt32LE(uint8_t* p, int32_t value) { StoreLittle(static_cast<uint32_t>(value), p); }

void EncodeHeader(const ArchiveHeader& header, std::span<uint8_t, 12> out) {
  WriteInt32LE(out.data(), header.FileCount);
  WriteInt32LE(out.data() + 4, header.FileSize);
  WriteInt32LE(out.data() + 8, header.Version);
}

ArchiveHeader DecodeHeader(std::span<const uint8_t, 12> in) {
  return {ReadInt32LE(in.data()), ReadInt32LE(in.data() + 4), ReadInt32LE(in.data() + 8)};
}

void EncodeEntry(const ArchiveEntry& entry, std::span<uint8_t, 28> out) {
  WriteInt32LE(out.data(), entry.CompressedSize);
  WriteInt32LE(out.data() + 4, entry.DataOffset);
  std::memcpy(out.data() + 8, entry.FileName.data(), kEntryNameSize);
  WriteInt32LE(out.data() + 24, entry.UncompressedSize);
}

ArchiveEntry DecodeEntry(std::span<const uint8_t, 28> in) {
  ArchiveEntry entry;
  entry.CompressedSize = ReadInt32LE(in.data());
  entry.DataOffset = ReadInt32LE(in.data() + 4);
  std::memcpy(entry.FileName.data(), in.data() + 8, kEntryNameSize);
  entry.UncompressedSize = ReadInt32LE(in.data() + 24);
  return entry;
}

bool IsPossibleSize(int32_t compressedSize, int32_t uncompressedSize) {
  if (compressedSize < 0 || uncompressedSize < 0 || uncompressedSize > kMaxUncompressedSize) return false;
  // Example: 10 stored bytes may claim up to 10 * 1032 + 258 = 10578 unpacked bytes. The product
  // is widened to 64 bits so it cannot overflow. A stored size at least the unpacked size means a
  // raw entry, with no bound needed.
  return compressedSize >= uncompressedSize || uncompressedSize <= int64_t{compressedSize} * 1032 + 258;
}

// Example: three entries give 12 + 3 * 28 + 1 = 97, so the first stored byte sits at zero-based
// position 96.
int64_t FirstDataOffset(int64_t count) { return kArchiveHeaderSize + kArchiveEntrySize * count + 1; }

}  // namespace kal
