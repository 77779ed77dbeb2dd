/*
 * Finds the temporaries left by atomic writes and deletes those whose writing process no longer
 * exists. TemporaryOwner parses a directory entry's name into a process id. RemoveStaleTemporaries
 * scans the file's folder and removes an entry only when its name matches, it is a regular file,
 * and kill with signal 0 reports no such process.
 */
#include "core/stale_temporaries.h"

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <system_error>

namespace kal {
namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// A process that cannot be signalled for lack of permission still runs.
bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::optional<pid_t> TemporaryOwner(std::string_view name, std::string_view fileName) {
  const std::string_view marker = ".tmp";
  if (fileName.empty() || name.size() <= fileName.size() + marker.size()) return std::nullopt;
  if (name.substr(0, fileName.size()) != fileName || name.substr(fileName.size(), marker.size()) != marker)
    return std::nullopt;
  const std::string_view rest = name.substr(fileName.size() + marker.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  // With fileName "mo.dat", the name "mo.dat.tmp1234-7" gives pidText "1234" and counter "7". An
  // empty part, or a counter such as "3-4", fails AllDigits.
  const std::string_view pidText = rest.substr(0, dash), counter = rest.substr(dash + 1);
  if (!AllDigits(pidText) || !AllDigits(counter)) return std::nullopt;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  // Rejects values too large for pid_t, and a pid of 0, which kill would take as the caller's own
  // process group.
  if (error != std::errc{} || end != pidText.data() + pidText.size() || pid <= 0) return std::nullopt;
  return pid;
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::string fileName = file.filename().string();
  std::filesystem::directory_iterator it(folder, ec), end;
  // An error on opening or advancing the directory stops the scan, while an error on a single
  // entry only skips that entry or leaves it in place.
  for (; !ec && it != end; it.increment(ec)) {
    const std::optional<pid_t> owner = TemporaryOwner(it->path().filename().string(), fileName);
    std::error_code entryError;
    if (!owner || !it->is_regular_file(entryError) || !ProcessGone(*owner)) continue;
    std::filesystem::remove(it->path(), entryError);
  }
}

}  // namespace kal
