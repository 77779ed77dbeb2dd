#pragma once
// An archive opened for reading: its header and its whole entry table, checked against
// the file before anything is trusted. The table stays in memory while the archive is
// open, so a lookup is a bisection without any file access.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "resources/archive_format.h"
#include "resources/binary_file.h"

namespace kal {

class ArchiveTable {
 public:
  const std::filesystem::path& Path() const { return path_; }
  const ArchiveHeader& Header() const { return header_; }
  const std::vector<ArchiveEntry>& Entries() const { return entries_; }
  const FileIdentity& Identity() const { return file_.Identity(); }

  // Bisection over the sorted table, comparing the 16-byte names.
  const ArchiveEntry* Find(const EntryName& name) const;
  const ArchiveEntry* Find(std::string_view utf8Name) const { return Find(FitEntryName(utf8Name)); }

  // The stored bytes of an entry; its range must lie inside the file.
  bool ReadStored(const ArchiveEntry& entry, std::vector<uint8_t>& bytes, ResourceFailure* failure) const;

 private:
  friend struct ArchiveTableLoader;
  std::filesystem::path path_;
  InputFile file_;
  ArchiveHeader header_;
  std::vector<ArchiveEntry> entries_;
};

enum class ArchiveStatus { Ok, Unreadable, Damaged };

struct OpenedArchive {
  ArchiveStatus status = ArchiveStatus::Unreadable;
  ResourceFailure failure;  // why it could not be read
  std::shared_ptr<const ArchiveTable> table;
};

// A well-formed archive has the length its header gives, a table that fits, entries that
// follow each other without gaps up to the end of the file, sizes within bounds and names
// in ascending order; anything else is damaged.
OpenedArchive OpenArchive(const std::filesystem::path& path);

// `fileName` in `folder`, matched case-insensitively. The table of an earlier open is
// reused while the file keeps its identity (same file, size and modification time).
OpenedArchive OpenArchiveCached(const std::filesystem::path& folder, std::string_view fileName);

}  // namespace kal
