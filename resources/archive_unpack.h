#pragma once
// Unpacking every entry of an archive into a folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "resources/progress.h"
#include "resources/resource_kind.h"

namespace kal {

// Bytes available to this user on the file system that holds `path`; 0 when unknown.
uint64_t GetFreeDiskSpace(const std::filesystem::path& path);

// Replaces how free space is measured (tests); an empty probe restores GetFreeDiskSpace.
void SetFreeDiskSpaceProbe(std::function<uint64_t(const std::filesystem::path&)> probe);

// A name that can only name a file directly inside a folder: not empty, not "." or "..",
// without "/", "\", ":", ".." or control characters.
bool IsPlainFileName(std::string_view name);

// Writes every entry of the kind's archive in `folder` into `outputFolder`, when the
// entries' unpacked sizes add up to less than the free space there. Entry names come
// from the archive: the first that is not a plain file name stops the work before
// anything is written.
bool ExtractAllEntries(const std::filesystem::path& folder, const std::filesystem::path& outputFolder,
                       ProgressIndicator* progress, ResourceKind kind);

// The same, from the archive file `archivePath`.
bool ExtractAllEntriesFrom(const std::filesystem::path& archivePath, const std::filesystem::path& outputFolder,
                           ProgressIndicator* progress, ResourceKind kind);

}  // namespace kal
