/*
 * Unpacks an archive only after checks pass. It must open as well-formed, every entry name must be
 * a plain file name, and the summed unpacked sizes must be below the output folder's free space.
 * Each entry is then extracted and written through its own temporary file. Free space comes from a
 * replaceable probe.
 */
#include "resources/archive_unpack.h"

#include <climits>
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "resources/archive_reader.h"
#include "resources/archive_table.h"
#include "resources/binary_file.h"

namespace kal {
namespace {

std::function<uint64_t(const std::filesystem::path&)>& FreeSpaceProbe() {
  static std::function<uint64_t(const std::filesystem::path&)> probe;
  return probe;
}

uint64_t FreeSpaceAt(const std::filesystem::path& path) {
  // An empty probe falls back to the real measurement.
  return FreeSpaceProbe() ? FreeSpaceProbe()(path) : GetFreeDiskSpace(path);
}

// Covers C0 controls, DEL and the C1 range 0x80 to 0x9F.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void ShowUnpackFailure(const ResourceFailure& failure) {
  ShowResourceMessage("No se pudo extraer el archivo binario correctamente. " + ReasonText(failure));
}

// The first entry whose name could reach outside the output folder, if any.
const ArchiveEntry* FirstUnsafeEntry(const ArchiveTable& table) {
  for (const ArchiveEntry& entry : table.Entries())
    if (!IsPlainFileName(EntryNameText(entry.FileName))) return &entry;
  return nullptr;
}

uint64_t UnpackedBytes(const ArchiveTable& table) {
  uint64_t total = 0;
  // Each size was bounded by IsPossibleSize when the archive opened, so this sum cannot overflow
  // 64 bits.
  for (const ArchiveEntry& entry : table.Entries()) total += static_cast<uint64_t>(entry.UncompressedSize);
  return total;
}

bool WriteEntryFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  OutputFile out(false);
  ResourceFailure failure;
  if (out.Create(path, &failure) && out.Write(bytes, &failure) && out.Commit(&failure)) return true;
  ShowUnpackFailure(failure);
  return false;
}

bool UnpackEntries(const ArchiveTable& table, const std::filesystem::path& outputFolder,
                   ProgressIndicator* progress, ResourceKind kind) {
  // One step more than the entry count, clamped to INT_MAX so the conversion to int cannot
  // overflow.
  StartProgress(progress, static_cast<int>(std::min<size_t>(table.Entries().size() + 1, INT_MAX)));
  for (const ArchiveEntry& entry : table.Entries()) {
    const std::string name = EntryNameText(entry.FileName);
    std::vector<uint8_t> bytes;
    if (!ExtractTableEntry(table, entry, bytes, kind)) {
      ShowResourceMessage("No se pudo extraer el archivo " + name);
      return false;
    }
    // Files written before a failure remain in the output folder.
    if (!WriteEntryFile(outputFolder / name, bytes)) return false;
    AdvanceProgress(progress);
  }
  return true;
}

}  // namespace

uint64_t GetFreeDiskSpace(const std::filesystem::path& path) {
  std::error_code error;
  const auto space = std::filesystem::space(path, error);
  return error ? 0 : static_cast<uint64_t>(space.available);
}

void SetFreeDiskSpaceProbe(std::function<uint64_t(const std::filesystem::path&)> probe) {
  FreeSpaceProbe() = std::move(probe);
}

bool IsPlainFileName(std::string_view name) {
  // Any "..", even inside a name such as "a..b", is refused.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char32_t c : Utf8ToCodePoints(name))
    if (c == '/' || c == '\\' || c == ':' || IsControl(c)) return false;
  return true;
}

bool ExtractAllEntriesFrom(const std::filesystem::path& archivePath, const std::filesystem::path& outputFolder,
                           ProgressIndicator* progress, ResourceKind kind) {
  // Opened directly, not through the cache, so the checks see the file as it is now.
  const OpenedArchive opened = OpenArchive(archivePath);
  if (opened.status == ArchiveStatus::Damaged) {
    ShowResourceMessage("Archivo de recursos dañado. " + archivePath.string());
    return false;
  }
  if (!opened.table) {
    ShowUnpackFailure(opened.failure);
    return false;
  }
  if (const ArchiveEntry* unsafe = FirstUnsafeEntry(*opened.table)) {
    ShowResourceMessage("No se pudo extraer el archivo " + EntryNameText(unsafe->FileName));
    return false;
  }
  // Unknown free space reads as 0, so every archive is then refused, even an empty one; equal
  // sizes are refused too.
  if (UnpackedBytes(*opened.table) >= FreeSpaceAt(outputFolder)) {
    ShowResourceMessage("No hay suficiente espacio en el disco para extraer los archivos.");
    return false;
  }
  return UnpackEntries(*opened.table, outputFolder, progress, kind);
}

bool ExtractAllEntries(const std::filesystem::path& folder, const std::filesystem::path& outputFolder,
                       ProgressIndicator* progress, ResourceKind kind) {
  return ExtractAllEntriesFrom(ArchivePathIn(folder, kind), outputFolder, progress, kind);
}

}  // namespace kal
