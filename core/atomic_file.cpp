/*
 * Reads whole files with a size cap and writes them through a temporary file plus rename, using
 * POSIX calls. ReadFileBytes reads in 64 KiB chunks until the cap or end of file.
 * WriteFileAtomically rejects bad targets, then creates a uniquely named temporary beside the
 * target. It writes and fsyncs that file, closes it, and renames it over the target, removing the
 * temporary on any failure.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "core/stale_temporaries.h"

namespace kal {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, size_t maxBytes,
                                         bool* truncated) {
  std::error_code ec;
  if (truncated) *truncated = false;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  // Each pass asks for at most what the cap leaves: with maxBytes 100000 the first read asks for
  // 65536 bytes and the second for 34464. gcount keeps the short final read at end of file.
  while (bytes.size() < maxBytes && in) {
    const size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
    in.read(chunk, static_cast<std::streamsize>(want));
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  }
  // A short read at end of file sets only eof and fail; bad() marks a real read error.
  if (in.bad()) return std::nullopt;
  // After exactly maxBytes have been read, the peek tells a file of that size apart from a longer
  // one. With maxBytes 0, any non-empty file is reported as truncated.
  if (truncated && bytes.size() == maxBytes && in.peek() != std::char_traits<char>::eof())
    *truncated = true;
  return bytes;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // An interrupted write is retried. A zero-byte write counts as failure, so the loop cannot
    // spin forever.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = file;
  // The process id plus a per-process counter keep names apart across processes and across calls.
  // O_EXCL at open then refuses any name that exists already instead of overwriting it.
  temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temp;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  // An empty path or a directory is rejected before anything is created. A failure of
  // create_directories is ignored here and shows up as a failed open.
  if (file.empty() || std::filesystem::is_directory(file, ec)) return false;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // This runs before the new temporary exists, so it cannot remove this call's own file.
  RemoveStaleTemporaries(file);
  const std::filesystem::path temp = TemporaryNameFor(file);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The fsync happens before the rename, so the renamed file's data is on disk. The close runs
  // even after a failed write, so the descriptor is not leaked.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // The rename is attempted only when the write, fsync and close all succeeded. Any failure, the
  // rename's included, unlinks the temporary.
  if (!written || !closed || std::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace kal
