#pragma once
// Whole-file reads with a size bound, and whole-file writes that replace the old file in
// one rename, so a crash leaves either the old or the new contents, never half of one.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kal {

// The file's bytes, or nothing when it is not a regular file or cannot be read. A file
// larger than `maxBytes` gives its first `maxBytes` bytes and `*truncated` (if given) set.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, size_t maxBytes,
                                         bool* truncated = nullptr);

// Writes `bytes` to a temporary file in the target's folder (created if missing), flushes
// it to disk and renames it over `file`. False when any step fails; the old file is then
// untouched and no temporary file is left behind. Temporaries of `file` left by killed
// processes are removed first (core/stale_temporaries.h).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace kal
