#pragma once
// The archive file: a 12-byte header, a table of 28-byte entries sorted by name, then the
// stored bytes of every entry in table order. Integers are 32-bit signed little-endian;
// DataOffset is one-based.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kal {

inline constexpr int64_t kArchiveHeaderSize = 12;
inline constexpr int64_t kArchiveEntrySize = 28;
inline constexpr size_t kEntryNameSize = 16;
// No entry unpacks to more than this; a larger claim marks the archive as damaged.
inline constexpr int64_t kMaxUncompressedSize = int64_t{256} * 1024 * 1024;

// Deflate cannot expand a stream by more than 1032 times, so an entry claiming more is
// damaged (and must not make a reader allocate for it).
bool IsPossibleSize(int32_t compressedSize, int32_t uncompressedSize);

// Upper case, Windows-1252, cut or filled with spaces to 16 bytes.
using EntryName = std::array<char, kEntryNameSize>;

struct ArchiveHeader {
  int32_t FileCount = 0;
  int32_t FileSize = 0;
  int32_t Version = 0;
};

struct ArchiveEntry {
  int32_t CompressedSize = 0;
  int32_t DataOffset = 0;
  EntryName FileName{};
  int32_t UncompressedSize = 0;
};

// A UTF-8 name as the table stores it.
EntryName FitEntryName(std::string_view utf8Name);
// The stored name without its trailing spaces, as UTF-8.
std::string EntryNameText(const EntryName& name);
int CompareEntryNames(const EntryName& a, const EntryName& b);

void EncodeHeader(const ArchiveHeader& header, std::span<uint8_t, 12> out);
ArchiveHeader DecodeHeader(std::span<const uint8_t, 12> in);
void EncodeEntry(const ArchiveEntry& entry, std::span<uint8_t, 28> out);
ArchiveEntry DecodeEntry(std::span<const uint8_t, 28> in);

int32_t ReadInt32LE(const uint8_t* p);
void WriteInt32LE(uint8_t* p, int32_t value);

// Where the data area starts (one-based) for a table of `count` entries.
int64_t FirstDataOffset(int64_t count);

}  // namespace kal
