#pragma once
// Packing a folder of files into an archive.
#include <cstdint>
#include <filesystem>

#include "resources/progress.h"
#include "resources/resource_kind.h"

namespace kal {

// Packs every file of `sourceFolder` whose name ends in the kind's extension (any letter
// case) into the kind's archive in `folder`. The archive is written beside the old one and
// replaces it only when complete, so a failed build leaves the old archive as it was.
bool BuildArchive(const std::filesystem::path& sourceFolder, const std::filesystem::path& folder,
                  int32_t version, ProgressIndicator* progress, ResourceKind kind);

// The same, into the archive file `archivePath`.
bool BuildArchiveFile(const std::filesystem::path& sourceFolder, const std::filesystem::path& archivePath,
                      int32_t version, ProgressIndicator* progress, ResourceKind kind);

}  // namespace kal
