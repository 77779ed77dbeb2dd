/*
 * Builds a patch file from two resource archives by comparing their entry tables. PatchWriter
 * walks the old and new entry lists together as a merge, keyed by CompareEntryNames, so both lists
 * must already be in that order. Each step writes one record, or nothing when an entry is
 * unchanged. The output is a 16-byte header followed by 29-byte records; add and replace records
 * are followed by the entry's data. The file is committed only after every record is written, and
 * any failure ends the walk and is reported to the user by MakePatchFile.
 */
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "resources/archive_table.h"
#include "resources/binary_file.h"
#include "resources/patch.h"

namespace kal {
namespace {

// Holds both tables by reference, so they must outlive the writer; out_ is the single output file
// that every write step appends to.
class PatchWriter {
 public:
  PatchWriter(const ArchiveTable& oldTable, const ArchiveTable& newTable, ProgressIndicator* progress)
      : old_(oldTable), new_(newTable), progress_(progress) {}

  bool Write(const std::filesystem::path& patchPath, ResourceFailure& failure);

 private:
  bool WriteHeader(ResourceFailure& failure);
  bool WriteRecord(uint8_t operation, const ArchiveEntry& entry, const std::vector<uint8_t>* data,
                   ResourceFailure& failure);
  bool Removed(const ArchiveEntry& entry, ResourceFailure& failure);
  bool Added(const ArchiveEntry& entry, ResourceFailure& failure);
  bool Compared(const ArchiveEntry& before, const ArchiveEntry& after, ResourceFailure& failure);

  const ArchiveTable& old_;
  const ArchiveTable& new_;
  ProgressIndicator* progress_;
  OutputFile out_;
};

bool PatchWriter::Write(const std::filesystem::path& patchPath, ResourceFailure& failure) {
  const auto& before = old_.Entries();
  const auto& after = new_.Entries();
  if (!out_.Create(patchPath, &failure)) return false;
  // The walk advances once per removed or added entry and twice per compared pair, so it ends at
  // before.size() + after.size(). With 3 old and 4 new entries sharing 2 names: 1 removed + 2
  // added + 2×2 compared = 7, against a maximum of 8. The clamp keeps the maximum within int.
  StartProgress(progress_, static_cast<int>(std::min<size_t>(before.size() + after.size() + 1, INT_MAX)));
  if (!WriteHeader(failure)) return false;
  size_t i = 0;
  size_t j = 0;
  // Merge step. For old {a, c} and new {b, c}: a < b removes a, b < c adds b, and c == c compares
  // the two c entries.
  while (i < before.size() || j < after.size()) {
    // Once one list is exhausted, the order is forced so that the rest of the other list is all
    // removed (old) or all added (new).
    const int order = i == before.size()  ? 1
                      : j == after.size() ? -1
                                          : CompareEntryNames(before[i].FileName, after[j].FileName);
    const bool ok = order < 0   ? Removed(before[i++], failure)
                    : order > 0 ? Added(after[j++], failure)
                                : Compared(before[i++], after[j++], failure);
    if (!ok) return false;
  }
  return out_.Commit(&failure);
}

bool PatchWriter::WriteHeader(ResourceFailure& failure) {
  // Bytes 0–3 hold the old archive's version in little-endian order; bytes 4–15 hold the new
  // archive's encoded header.
  std::array<uint8_t, 16> header{};
  WriteInt32LE(header.data(), old_.Header().Version);
  EncodeHeader(new_.Header(), std::span<uint8_t, 12>(header.data() + 4, 12));
  return out_.Write(header, &failure);
}

bool PatchWriter::WriteRecord(uint8_t operation, const ArchiveEntry& entry, const std::vector<uint8_t>* data,
                              ResourceFailure& failure) {
  // One operation byte, then the 28-byte encoded entry.
  std::array<uint8_t, 29> record{};
  record[0] = operation;
  EncodeEntry(entry, std::span<uint8_t, 28>(record.data() + 1, 28));
  // Data follows the record only when a buffer is given; remove records carry the entry alone.
  return out_.Write(record, &failure) && (!data || out_.Write(*data, &failure));
}

bool PatchWriter::Removed(const ArchiveEntry& entry, ResourceFailure& failure) {
  AdvanceProgress(progress_);
  return WriteRecord(kPatchRemove, entry, nullptr, failure);
}

bool PatchWriter::Added(const ArchiveEntry& entry, ResourceFailure& failure) {
  std::vector<uint8_t> data;
  AdvanceProgress(progress_);
  // The added entry's bytes come from the new archive, as ReadStored returns them.
  return new_.ReadStored(entry, data, &failure) && WriteRecord(kPatchAdd, entry, &data, failure);
}

bool PatchWriter::Compared(const ArchiveEntry& before, const ArchiveEntry& after, ResourceFailure& failure) {
  std::vector<uint8_t> oldData;
  std::vector<uint8_t> newData;
  AdvanceProgress(progress_, 2);
  // Both reads must succeed before anything is written; progress has already been advanced for the
  // pair.
  if (!old_.ReadStored(before, oldData, &failure) || !new_.ReadStored(after, newData, &failure)) return false;
  // Sizes count too: the table entry is part of what a replace record carries.
  const bool same = oldData == newData && before.UncompressedSize == after.UncompressedSize;
  // An unchanged pair writes nothing; otherwise the new entry and its data replace the old one.
  return same || WriteRecord(kPatchReplace, after, &newData, failure);
}

void ShowMakeFailure(const ResourceFailure& failure) {
  ShowResourceMessage("No se pudo terminar de crear el parche. " + ReasonText(failure), "Error");
}

// The archive ready for comparing, or nothing after telling the user why not.
std::shared_ptr<const ArchiveTable> OpenForPatch(const std::filesystem::path& path, const char* damagedText) {
  // Damaged and Unreadable archives each show their own message; whatever table comes back is
  // returned, and the caller stops when it is null.
  OpenedArchive opened = OpenArchive(path);
  if (opened.status == ArchiveStatus::Damaged) ShowResourceMessage(damagedText + path.string(), "Error");
  if (opened.status == ArchiveStatus::Unreadable) ShowMakeFailure(opened.failure);
  return opened.table;
}

}  // namespace

bool MakePatchFile(const std::filesystem::path& newArchive, const std::filesystem::path& oldArchive,
                   const std::filesystem::path& patchPath, ProgressIndicator* progress) {
  // The old archive is opened first; if it fails, the new one is never opened, so at most one open
  // message is shown.
  const auto oldTable = OpenForPatch(oldArchive, "Archivo de recursos anterior dañado. ");
  if (!oldTable) return false;
  const auto newTable = OpenForPatch(newArchive, "Archivo de recursos dañado. ");
  if (!newTable) return false;
  ResourceFailure failure;
  // Write fills failure on any error, and that failure is shown with its reason.
  if (PatchWriter(*oldTable, *newTable, progress).Write(patchPath, failure)) return true;
  ShowMakeFailure(failure);
  return false;
}

bool MakePatch(const std::filesystem::path& newFolder, const std::filesystem::path& oldFolder,
               const std::filesystem::path& patchFolder, ProgressIndicator* progress, ResourceKind kind) {
  // All three paths come from the kind; an invalid kind gives empty paths, so the opens fail.
  return MakePatchFile(ArchivePathIn(newFolder, kind), ArchivePathIn(oldFolder, kind),
                       PatchPathIn(patchFolder, kind), progress);
}

}  // namespace kal
