/*
 * Looks entries up through the cached archive tables, reads their stored bytes and passes
 * compressed ones to DecompressEntry. Most failures become a Spanish message for the user.
 * GetArchiveEntry followed by ExtractEntryData is the usual pair, and ExtractResource combines
 * them for graphics.
 */
#include "resources/archive_reader.h"

#include <array>

#include "resources/entry_codec.h"

namespace kal {
namespace {

void ShowDecodeFailure(const ResourceFailure& failure) {
  ShowResourceMessage("Error al intentar decodificar recursos. " + ReasonText(failure));
}

// An entry whose stored size is not below its unpacked size is kept raw, so its stored bytes are
// already the file bytes.
bool IsCompressed(const ArchiveEntry& entry) { return entry.CompressedSize < entry.UncompressedSize; }

}  // namespace

std::shared_ptr<const ArchiveTable> OpenArchiveReporting(const std::filesystem::path& folder,
                                                         std::string_view fileName) {
  OpenedArchive opened = OpenArchiveCached(folder, fileName);
  if (opened.table) return opened.table;
  const std::string shownPath = (folder / fileName).string();
  if (opened.status == ArchiveStatus::Damaged) {
    ShowResourceMessage("Archivo de recursos dañado. " + shownPath);
  } else if (opened.status == ArchiveStatus::Unreadable) {
    ShowResourceMessage("Error al intentar leer el archivo " + shownPath + ". " + ReasonText(opened.failure));
  }
  return nullptr;
}

bool ExtractTableEntry(const ArchiveTable& table, const ArchiveEntry& entry, std::vector<uint8_t>& bytes,
                       ResourceKind kind) {
  // `bytes` is replaced only on success; on failure the caller's vector keeps its contents.
  ResourceFailure failure;
  std::vector<uint8_t> data;
  if (!table.ReadStored(entry, data, &failure) ||
      (IsCompressed(entry) && !DecompressEntry(data, entry.UncompressedSize, kind, &failure))) {
    ShowDecodeFailure(failure);
    return false;
  }
  bytes = std::move(data);
  return true;
}

bool GetArchiveEntry(const std::filesystem::path& folder, std::string_view name, ArchiveEntry& entry,
                     ResourceKind kind) {
  const auto table = OpenArchiveReporting(folder, ArchiveFileName(kind));
  // A damaged or unreadable archive is reported by OpenArchiveReporting, but a name that is merely
  // absent returns false without a message.
  const ArchiveEntry* found = table ? table->Find(name) : nullptr;
  if (!found) return false;
  entry = *found;
  return true;
}

bool ReadEntryData(const std::filesystem::path& folder, const ArchiveEntry& entry,
                   std::vector<uint8_t>& bytes, ResourceKind kind) {
  const OpenedArchive opened = OpenArchiveCached(folder, ArchiveFileName(kind));
  return opened.table && opened.table->ReadStored(entry, bytes, nullptr);
}

bool ExtractEntryData(const std::filesystem::path& folder, const ArchiveEntry& entry,
                      std::vector<uint8_t>& bytes, ResourceKind kind) {
  const OpenedArchive opened = OpenArchiveCached(folder, ArchiveFileName(kind));
  if (!opened.table) {
    // A damaged archive carries no failure record, so a fixed description is shown instead.
    ShowDecodeFailure(opened.status == ArchiveStatus::Damaged ? ContentFailure("archivo de recursos dañado")
                                                              : opened.failure);
    return false;
  }
  return ExtractTableEntry(*opened.table, entry, bytes, kind);
}

bool ExtractResource(const std::filesystem::path& folder, std::string_view name, std::vector<uint8_t>& bytes) {
  ArchiveEntry entry;
  if (!GetArchiveEntry(folder, name, entry, ResourceKind::Graphics)) {
    ShowResourceMessage("No se encontro el recurso " + std::string(name));
    return false;
  }
  return ExtractEntryData(folder, entry, bytes, ResourceKind::Graphics);
}

std::optional<int32_t> GetArchiveVersion(const std::filesystem::path& archivePath) {
  InputFile file;
  std::array<uint8_t, 12> header{};
  // Only the 12 header bytes are read and nothing else is checked, so even a damaged archive
  // reports a version. A file shorter than the header gives nullopt.
  if (!file.Open(archivePath, nullptr) || !file.ReadAt(0, header, nullptr)) return std::nullopt;
  return DecodeHeader(header).Version;
}

}  // namespace kal
