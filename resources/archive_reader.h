#pragma once
// Reading entries out of an archive by name. Every operation names the folder that holds
// the archive of its kind; failures are shown to the user as the operations' messages.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "resources/archive_table.h"
#include "resources/resource_kind.h"

namespace kal {

// Finds `name` (any letter case, cut to 16 characters) in the kind's archive.
bool GetArchiveEntry(const std::filesystem::path& folder, std::string_view name, ArchiveEntry& entry,
                     ResourceKind kind);
// The entry's stored bytes; no message on failure.
bool ReadEntryData(const std::filesystem::path& folder, const ArchiveEntry& entry,
                   std::vector<uint8_t>& bytes, ResourceKind kind);
// The entry's file bytes: stored bytes, unscrambled and inflated when compressed.
bool ExtractEntryData(const std::filesystem::path& folder, const ArchiveEntry& entry,
                      std::vector<uint8_t>& bytes, ResourceKind kind);
// A graphics entry's file bytes by name.
bool ExtractResource(const std::filesystem::path& folder, std::string_view name, std::vector<uint8_t>& bytes);

// The version in the header of the archive at `archivePath`.
std::optional<int32_t> GetArchiveVersion(const std::filesystem::path& archivePath);

// The archive `fileName` in `folder` ready for reading, or nothing after telling the user
// why not ("Archivo de recursos dañado. " + path, or the reading error).
std::shared_ptr<const ArchiveTable> OpenArchiveReporting(const std::filesystem::path& folder,
                                                         std::string_view fileName);
// One entry's file bytes from an open archive; a failure is shown as a decoding error.
bool ExtractTableEntry(const ArchiveTable& table, const ArchiveEntry& entry, std::vector<uint8_t>& bytes,
                       ResourceKind kind);

}  // namespace kal
