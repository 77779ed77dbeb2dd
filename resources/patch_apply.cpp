/*
 * Applies a patch to an archive in two passes. First, PatchPlanner walks the patch's records
 * alongside the archive's table, both in name order. It copies untouched entries forward, drops
 * removed ones, and points added or replaced ones at their bytes in the patch. It then checks the
 * count and total length against the resulting header. Only after that does PatchedArchiveWriter
 * write the new header and table and stream each entry's stored bytes, from the archive or the
 * patch, into an OutputFile that replaces the archive on commit.
 */
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "resources/archive_table.h"
#include "resources/binary_file.h"
#include "resources/patch.h"

namespace kal {
namespace {

// Four bytes of from-version plus the 12-byte resulting header; the records start right after.
constexpr int64_t kPatchHeaderSize = 16;
constexpr int64_t kRecordHeaderSize = 1 + kArchiveEntrySize;

const char* const kMismatch = "Incongruencia en archivos de recurso";
const char* const kBadPatch = "Falla al procesar parche";

// One entry of the patched archive and where its stored bytes come from.
struct PlannedEntry {
  ArchiveEntry entry;
  bool fromPatch = false;
  int64_t patchOffset = 0;  // of the stored bytes, when they come from the patch
};

// Matches the patch's records against the archive's table without writing anything:
// the result is the patched table, or the reason the patch does not fit.
class PatchPlanner {
 public:
  PatchPlanner(const ArchiveTable& archive, const InputFile& patch, const ArchiveHeader& result)
      : archive_(archive.Entries()), patch_(patch), result_(result) {}

  std::optional<std::vector<PlannedEntry>> Plan(ResourceFailure& failure);

 private:
  bool NextRecord(ResourceFailure& failure);
  void CopyForward(const EntryName* limit);
  bool FitsResult(ResourceFailure& failure) const;

  const std::vector<ArchiveEntry>& archive_;
  const InputFile& patch_;
  const ArchiveHeader& result_;
  size_t next_ = 0;  // next archive entry not yet copied or dropped
  int64_t position_ = kPatchHeaderSize;
  std::optional<EntryName> previousName_;
  std::vector<PlannedEntry> planned_;
};

bool Fail(ResourceFailure& failure, const char* why) {
  failure = ContentFailure(why);
  return false;
}

std::optional<std::vector<PlannedEntry>> PatchPlanner::Plan(ResourceFailure& failure) {
  while (position_ < patch_.Size()) {
    if (!NextRecord(failure)) return std::nullopt;
  }
  CopyForward(nullptr);
  if (!FitsResult(failure)) return std::nullopt;
  return std::move(planned_);
}

bool PatchPlanner::NextRecord(ResourceFailure& failure) {
  std::array<uint8_t, kRecordHeaderSize> record{};
  // A tail too short for a record and a failed read both end as the general patch failure.
  if (patch_.Size() - position_ < kRecordHeaderSize || !patch_.ReadAt(position_, record, &failure))
    return Fail(failure, kBadPatch);
  position_ += kRecordHeaderSize;
  const uint8_t operation = record[0];
  const ArchiveEntry entry = DecodeEntry(std::span<const uint8_t, 28>(record.data() + 1, 28));
  if (operation > kPatchReplace) return Fail(failure, kMismatch);
  // Records must come in name order, which the merge with the table relies on; equal names pass
  // this check.
  if (previousName_ && CompareEntryNames(entry.FileName, *previousName_) < 0) return Fail(failure, kMismatch);
  previousName_ = entry.FileName;
  CopyForward(&entry.FileName);
  // Remove and replace need the name at the archive's current entry, while add needs it absent.
  // Adding a name the archive already has, or removing one it lacks, is a mismatch.
  const bool present = next_ < archive_.size() && CompareEntryNames(archive_[next_].FileName, entry.FileName) == 0;
  if (present != (operation != kPatchAdd)) return Fail(failure, kMismatch);
  if (present) ++next_;  // removed or replaced
  if (operation == kPatchRemove) return true;
  // The stored bytes follow the record header directly and must fit in what is left of the patch.
  if (!IsPossibleSize(entry.CompressedSize, entry.UncompressedSize) ||
      entry.CompressedSize > patch_.Size() - position_)
    return Fail(failure, kBadPatch);
  planned_.push_back({entry, true, position_});
  position_ += entry.CompressedSize;
  return true;
}

void PatchPlanner::CopyForward(const EntryName* limit) {
  // Copies the unchanged archive entries whose names sort before `limit`, or all the rest when
  // `limit` is null.
  while (next_ < archive_.size() && (!limit || CompareEntryNames(archive_[next_].FileName, *limit) < 0)) {
    planned_.push_back({archive_[next_], false, 0});
    ++next_;
  }
}

bool PatchPlanner::FitsResult(ResourceFailure& failure) const {
  if (static_cast<int64_t>(planned_.size()) != result_.FileCount) return Fail(failure, kBadPatch);
  // Table offsets count from one. The header and table take FirstDataOffset - 1 bytes, and the
  // writer records FirstDataOffset for the first entry's bytes, which start right after them.
  int64_t length = FirstDataOffset(result_.FileCount) - 1;
  for (const PlannedEntry& planned : planned_) length += planned.entry.CompressedSize;
  if (length != result_.FileSize) return Fail(failure, kBadPatch);
  return true;
}

class PatchedArchiveWriter {
 public:
  PatchedArchiveWriter(const ArchiveTable& archive, const InputFile& patch, ProgressIndicator* progress)
      : archive_(archive), patch_(patch), progress_(progress) {}

  bool Write(const ArchiveHeader& header, const std::vector<PlannedEntry>& planned, ResourceFailure& failure);

 private:
  bool ReadStored(const PlannedEntry& planned, std::vector<uint8_t>& bytes, ResourceFailure& failure) const;

  const ArchiveTable& archive_;
  const InputFile& patch_;
  ProgressIndicator* progress_;
};

bool PatchedArchiveWriter::Write(const ArchiveHeader& header, const std::vector<PlannedEntry>& planned,
                                 ResourceFailure& failure) {
  // The header and the whole table are built in memory first, because each entry's new offset is
  // the running sum of the stored sizes before it.
  std::vector<uint8_t> start(static_cast<size_t>(FirstDataOffset(static_cast<int64_t>(planned.size())) - 1));
  EncodeHeader(header, std::span<uint8_t, 12>(start.data(), 12));
  int64_t dataOffset = FirstDataOffset(static_cast<int64_t>(planned.size()));
  for (size_t n = 0; n < planned.size(); ++n) {
    ArchiveEntry written = planned[n].entry;  // the source offset stays for reading
    written.DataOffset = static_cast<int32_t>(dataOffset);
    dataOffset += written.CompressedSize;
    EncodeEntry(written, std::span<uint8_t, 28>(start.data() + 12 + 28 * n, 28));
  }
  OutputFile out;
  // Any return before Commit leaves the temporary file uncommitted, so it is deleted and the
  // archive stays as it was.
  if (!out.Create(archive_.Path(), &failure) || !out.Write(start, &failure)) return false;
  StartProgress(progress_, static_cast<int>(std::min<size_t>(planned.size() + 1, INT_MAX)));
  std::vector<uint8_t> bytes;
  for (const PlannedEntry& entry : planned) {
    if (!ReadStored(entry, bytes, failure) || !out.Write(bytes, &failure)) return false;
    AdvanceProgress(progress_);
  }
  // Compares the bytes actually written with the header's file size before the temporary file
  // replaces the archive.
  if (out.Position() != header.FileSize) return Fail(failure, kBadPatch);
  return out.Commit(&failure);
}

bool PatchedArchiveWriter::ReadStored(const PlannedEntry& planned, std::vector<uint8_t>& bytes,
                                      ResourceFailure& failure) const {
  // Untouched entries are read at their old offset in the archive; the rest are read at the offset
  // the planner noted in the patch.
  if (!planned.fromPatch) return archive_.ReadStored(planned.entry, bytes, &failure);
  bytes.resize(static_cast<size_t>(planned.entry.CompressedSize));
  return patch_.ReadAt(planned.patchOffset, bytes, &failure);
}

void ShowApplyFailure(const ResourceFailure& failure) {
  ShowResourceMessage("No se pudo parchear. " + ReasonText(failure), "Error");
}

// The patch's from-version must be the archive's version; then its resulting header.
bool ReadPatchHeader(const InputFile& patch, const ArchiveTable& archive, ArchiveHeader& result) {
  std::array<uint8_t, kPatchHeaderSize> header{};
  // The version is read on its own first, so a version mismatch gets its own message even when the
  // patch is too short for the full header.
  if (patch.Size() < 4 || !patch.ReadAt(0, std::span(header.data(), 4), nullptr)) {
    ShowApplyFailure(ContentFailure(kBadPatch));
    return false;
  }
  if (ReadInt32LE(header.data()) != archive.Header().Version) {
    ShowResourceMessage("Incongruencia en versiones.", "Error");
    return false;
  }
  if (patch.Size() < kPatchHeaderSize || !patch.ReadAt(0, header, nullptr)) {
    ShowApplyFailure(ContentFailure(kBadPatch));
    return false;
  }
  result = DecodeHeader(std::span<const uint8_t, 12>(header.data() + 4, 12));
  // A negative count could never equal the planned entry count, so it is rejected here with the
  // general patch message.
  if (result.FileCount < 0) {
    ShowApplyFailure(ContentFailure(kBadPatch));
    return false;
  }
  return true;
}

}  // namespace

bool ApplyPatchFile(const std::filesystem::path& archivePath, const std::filesystem::path& patchPath,
                    ProgressIndicator* progress) {
  // A damaged archive gets its own message. Any other open failure arrives in opened.failure and
  // is shown below.
  const OpenedArchive opened = OpenArchive(archivePath);
  if (opened.status == ArchiveStatus::Damaged) {
    ShowResourceMessage("Archivo de recursos anterior dañado. " + archivePath.string(), "Error");
    return false;
  }
  ResourceFailure failure = opened.failure;
  InputFile patch;
  if (!opened.table || !patch.Open(patchPath, &failure)) {
    ShowApplyFailure(failure);
    return false;
  }
  ArchiveHeader result;
  if (!ReadPatchHeader(patch, *opened.table, result)) return false;
  auto planned = PatchPlanner(*opened.table, patch, result).Plan(failure);
  // Writing starts only after the whole plan is accepted, so a bad record never leaves a partly
  // patched archive.
  if (planned && PatchedArchiveWriter(*opened.table, patch, progress).Write(result, *planned, failure)) return true;
  ShowApplyFailure(failure);
  return false;
}

bool ApplyPatch(const std::filesystem::path& folder, const std::filesystem::path& patchFolder,
                ProgressIndicator* progress, ResourceKind kind) {
  return ApplyPatchFile(ArchivePathIn(folder, kind), PatchPathIn(patchFolder, kind), progress);
}

}  // namespace kal
