#pragma once
// An atomic write goes through "<file>.tmp<pid>-<n>" beside the file. A process killed in
// the middle of one leaves that temporary behind; the next write of the same file removes
// the ones whose process no longer runs. Only names of exactly that shape, only beside
// the file, and never one of a process still running (it may be writing it now).
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace kal {

// The process that wrote `name` as a temporary of `fileName`; nothing when `name` is not
// "<fileName>.tmp<digits>-<digits>".
std::optional<pid_t> TemporaryOwner(std::string_view name, std::string_view fileName);

// Removes the temporaries of `file` left by processes that are gone.
void RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace kal
