/*
 * Opens an archive, reads its header and whole entry table into memory, and rejects it as damaged
 * unless every entry checks out. It then serves lookups and stored-byte reads from that table.
 * ArchiveTableLoader alone fills a table's private fields. OpenArchiveCached keeps up to four
 * opened tables and reuses one while the file's identity is unchanged.
 */
#include "resources/archive_table.h"

#include <array>
#include <deque>
#include <string>

#include "core/paths.h"

namespace kal {

struct ArchiveTableLoader {
  static OpenedArchive Load(const std::filesystem::path& path);
  static bool ReadTable(ArchiveTable& table);
  static bool IsWellFormed(const ArchiveTable& table);
};

namespace {

OpenedArchive Damaged() { return {ArchiveStatus::Damaged, {}, nullptr}; }

}  // namespace

OpenedArchive ArchiveTableLoader::Load(const std::filesystem::path& path) {
  auto table = std::make_shared<ArchiveTable>();
  table->path_ = path;
  OpenedArchive result;
  // An open failure leaves status Unreadable with its reason; every later problem is Damaged
  // without one.
  if (!table->file_.Open(path, &result.failure)) return result;
  const int64_t size = table->file_.Size();
  std::array<uint8_t, 12> header{};
  if (size < kArchiveHeaderSize || !table->file_.ReadAt(0, header, nullptr)) return Damaged();
  table->header_ = DecodeHeader(header);
  // The header's size must equal the real length exactly, so extra or missing bytes mark the
  // archive damaged.
  if (table->header_.FileSize != size || !ReadTable(*table) || !IsWellFormed(*table)) return Damaged();
  result.status = ArchiveStatus::Ok;
  result.table = std::move(table);
  return result;
}

bool ArchiveTableLoader::ReadTable(ArchiveTable& table) {
  const int64_t count = table.header_.FileCount;
  // Bounding the count by what fits after the header keeps a bad count from driving a huge
  // allocation. Example: a 96-byte file allows at most (96 - 12) / 28 = 3 entries.
  if (count < 0 || count > (table.file_.Size() - kArchiveHeaderSize) / kArchiveEntrySize) return false;
  std::vector<uint8_t> raw(static_cast<size_t>(count * kArchiveEntrySize));
  if (!table.file_.ReadAt(kArchiveHeaderSize, raw, nullptr)) return false;
  table.entries_.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) {
    table.entries_.push_back(
        DecodeEntry(std::span<const uint8_t, 28>(raw.data() + i * kArchiveEntrySize, 28)));
  }
  return true;
}

bool ArchiveTableLoader::IsWellFormed(const ArchiveTable& table) {
  // Each entry must start exactly where the previous one ended. Example: one 50-byte entry in a
  // 90-byte file starts at 41 and ends at 91, which equals 90 + 1.
  int64_t expectedOffset = FirstDataOffset(table.header_.FileCount);
  const EntryName* previous = nullptr;
  for (const ArchiveEntry& entry : table.entries_) {
    if (!IsPossibleSize(entry.CompressedSize, entry.UncompressedSize) || entry.DataOffset != expectedOffset)
      return false;
    if (previous && CompareEntryNames(*previous, entry.FileName) > 0) return false;
    previous = &entry.FileName;
    expectedOffset += entry.CompressedSize;
  }
  return expectedOffset == int64_t{table.header_.FileSize} + 1;
}

// The name must already be in stored form; the string overload converts it with FitEntryName
// first.
const ArchiveEntry* ArchiveTable::Find(const EntryName& name) const {
  int64_t lo = 0;
  int64_t hi = static_cast<int64_t>(entries_.size()) - 1;
  while (lo <= hi) {
    const int64_t mid = (lo + hi) / 2;
    const int order = CompareEntryNames(name, entries_[static_cast<size_t>(mid)].FileName);
    if (order == 0) return &entries_[static_cast<size_t>(mid)];
    if (order < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return nullptr;
}

bool ArchiveTable::ReadStored(const ArchiveEntry& entry, std::vector<uint8_t>& bytes,
                              ResourceFailure* failure) const {
  const int64_t start = int64_t{entry.DataOffset} - 1;
  // Written as start > size - CompressedSize so that no sum can overflow. The size is the one
  // recorded when the file was opened.
  if (entry.CompressedSize < 0 || start < 0 || start > Identity().size - entry.CompressedSize) {
    if (failure) *failure = ContentFailure("entrada fuera del archivo");
    return false;
  }
  std::vector<uint8_t> stored(static_cast<size_t>(entry.CompressedSize));
  if (!file_.ReadAt(start, stored, failure)) return false;
  bytes = std::move(stored);
  return true;
}

OpenedArchive OpenArchive(const std::filesystem::path& path) { return ArchiveTableLoader::Load(path); }

namespace {

struct CachedArchive {
  std::filesystem::path folder;
  std::string fileName;
  std::shared_ptr<const ArchiveTable> table;
};

// A handful of archives at most are ever in use; each keeps its file open.
constexpr size_t kCachedArchives = 4;

std::deque<CachedArchive>& Cache() {
  static std::deque<CachedArchive> cache;
  return cache;
}

bool StillCurrent(const ArchiveTable& table) {
  const auto identity = IdentityOf(table.Path());
  return identity && *identity == table.Identity();
}

}  // namespace

// A hit needs the same file name and the same native folder string, so different spellings of one
// folder open separate tables.
OpenedArchive OpenArchiveCached(const std::filesystem::path& folder, std::string_view fileName) {
  auto& cache = Cache();
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    if (it->fileName != fileName || it->folder.native() != folder.native()) continue;
    // A changed or replaced file is dropped from the cache and reopened below. Callers still
    // holding the old table keep it alive through the shared pointer.
    if (StillCurrent(*it->table)) return {ArchiveStatus::Ok, {}, it->table};
    cache.erase(it);
    break;
  }
  OpenedArchive opened = OpenArchive(fileName.empty() ? std::filesystem::path{}
                                                      : ResolvePathUnder(folder, fileName));
  if (opened.status != ArchiveStatus::Ok) return opened;
  // Hits are not moved forward, so the evicted table is the one inserted longest ago. Failed opens
  // are never cached.
  if (cache.size() >= kCachedArchives) cache.pop_back();
  cache.push_front({folder, std::string(fileName), opened.table});
  return opened;
}

}  // namespace kal
