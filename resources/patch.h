#pragma once
// Patches: the entries removed, added and replaced between two versions of an archive,
// with the stored bytes of the added and replaced ones.
//
//   from-version (4) | resulting header (12) | records until the end of the file
//   record: operation (1: 0 remove, 1 add, 2 replace) | entry (28) | stored bytes (add, replace)
#include <filesystem>

#include "resources/progress.h"
#include "resources/resource_kind.h"

namespace kal {

inline constexpr uint8_t kPatchRemove = 0;
inline constexpr uint8_t kPatchAdd = 1;
inline constexpr uint8_t kPatchReplace = 2;

// Writes the kind's patch into `patchFolder`, turning the archive in `oldFolder` into the
// one in `newFolder`. A failed patch leaves no file behind.
bool MakePatch(const std::filesystem::path& newFolder, const std::filesystem::path& oldFolder,
               const std::filesystem::path& patchFolder, ProgressIndicator* progress, ResourceKind kind);
bool MakePatchFile(const std::filesystem::path& newArchive, const std::filesystem::path& oldArchive,
                   const std::filesystem::path& patchPath, ProgressIndicator* progress);

// Applies the kind's patch in `patchFolder` to the kind's archive in `folder`. The whole
// patch is checked against the archive first; the patched archive is written beside it
// and replaces it only when complete, so any failure leaves the archive untouched.
bool ApplyPatch(const std::filesystem::path& folder, const std::filesystem::path& patchFolder,
                ProgressIndicator* progress, ResourceKind kind);
bool ApplyPatchFile(const std::filesystem::path& archivePath, const std::filesystem::path& patchPath,
                    ProgressIndicator* progress);

}  // namespace kal
