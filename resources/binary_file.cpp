/*
 * Wraps POSIX descriptors for bounded positional reads, and for writes that go to a temporary file
 * replacing the target only on Commit. An input file's identity (device, inode, size, modification
 * time) is taken at open and bounds every read. OutputFile must be created before writing, buffers
 * up to 1 MiB of sequential writes, and ends with Commit or Abandon.
 */
#include "resources/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kal {
namespace {

constexpr size_t kWriteBuffer = size_t{1} << 20;

// A null pointer means the caller wants no details.
void Fail(ResourceFailure* failure, ResourceFailure value) {
  if (failure) *failure = std::move(value);
}

FileIdentity IdentityFromStat(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
          static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
          static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

}  // namespace

// Code 0 marks a failure caused by the file's contents rather than by the system.
ResourceFailure ContentFailure(std::string description) { return {0, std::move(description)}; }

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return IdentityFromStat(st);
}

// ---- InputFile ---------------------------------------------------------------------

InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), identity_(other.identity_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    identity_ = other.identity_;
  }
  return *this;
}

InputFile::~InputFile() { Close(); }

void InputFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool InputFile::Open(const std::filesystem::path& path, ResourceFailure* failure) {
  Close();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
    Fail(failure, FailureFromErrno(errno));
    Close();
    return false;
  }
  // Directories and other non-regular files are refused, with EISDIR as the reason.
  if (!S_ISREG(st.st_mode)) {
    Fail(failure, FailureFromErrno(EISDIR));
    Close();
    return false;
  }
  identity_ = IdentityFromStat(st);
  return true;
}

bool InputFile::ReadAt(int64_t offset, std::span<uint8_t> out, ResourceFailure* failure) const {
  const auto length = static_cast<int64_t>(out.size());
  // The bounds use the size at open and are written so no addition overflows; an empty span at
  // offset equal to the size succeeds.
  if (fd_ < 0 || offset < 0 || offset > identity_.size || length > identity_.size - offset) {
    Fail(failure, ContentFailure("lectura fuera del archivo"));
    return false;
  }
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t got = ::pread(fd_, out.data() + done, out.size() - done,
                                static_cast<off_t>(offset + static_cast<int64_t>(done)));
    // Interrupted reads are retried; a zero return means the file ended before its recorded size,
    // for example after truncation.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      Fail(failure, got < 0 ? FailureFromErrno(errno) : ContentFailure("fin de archivo inesperado"));
      return false;
    }
    done += static_cast<size_t>(got);
  }
  return true;
}

// ---- OutputFile --------------------------------------------------------------------

OutputFile::~OutputFile() { Abandon(); }

void OutputFile::Abandon() {
  // After Commit fd_ is -1, so this returns early and the committed target is left alone.
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

bool OutputFile::Create(const std::filesystem::path& target, ResourceFailure* failure) {
  Abandon();
  target_ = target;
  temporary_ = target;
  // The suffix goes onto the file name itself: "graficos.dat" is written as "graficos.dattmp"
  // beside it.
  temporary_ += "tmp";
  ::unlink(temporary_.c_str());
  fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    Fail(failure, FailureFromErrno(errno));
    return false;
  }
  position_ = 0;
  buffer_.clear();
  buffer_.reserve(kWriteBuffer);
  return true;
}

bool OutputFile::WriteAll(int64_t offset, std::span<const uint8_t> bytes, ResourceFailure* failure) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      Fail(failure, FailureFromErrno(put < 0 ? errno : EIO));
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

bool OutputFile::Flush(ResourceFailure* failure) {
  if (buffer_.empty()) return true;
  if (!WriteAll(position_, buffer_, failure)) return false;
  position_ += static_cast<int64_t>(buffer_.size());
  buffer_.clear();
  return true;
}

bool OutputFile::Write(std::span<const uint8_t> bytes, ResourceFailure* failure) {
  if (fd_ < 0) {
    Fail(failure, FailureFromErrno(EBADF));
    return false;
  }
  // Example: with 900 KiB buffered, a 100 KiB write is appended. A 200 KiB write flushes the 900
  // KiB and becomes the new buffer. A 2 MiB write flushes and goes straight to the file.
  if (buffer_.size() + bytes.size() <= kWriteBuffer) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    return true;
  }
  if (!Flush(failure)) return false;
  if (bytes.size() <= kWriteBuffer) {
    buffer_.assign(bytes.begin(), bytes.end());
    return true;
  }
  if (!WriteAll(position_, bytes, failure)) return false;
  position_ += static_cast<int64_t>(bytes.size());
  return true;
}

bool OutputFile::WriteAt(int64_t offset, std::span<const uint8_t> bytes, ResourceFailure* failure) {
  if (fd_ < 0) {
    Fail(failure, FailureFromErrno(EBADF));
    return false;
  }
  // Buffered bytes are written first so they land before the patch; position_ does not move, so
  // sequential writing continues after the patch.
  return Flush(failure) && WriteAll(offset, bytes, failure);
}

bool OutputFile::Commit(ResourceFailure* failure) {
  if (fd_ < 0) {
    Fail(failure, FailureFromErrno(EBADF));
    return false;
  }
  if (!Flush(failure)) return false;
  // The close always runs whatever the sync gives; when both fail, the sync error is the one
  // reported.
  const int syncError = !sync_ || ::fsync(fd_) == 0 ? 0 : errno;
  const int closeError = ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno;
  if (syncError != 0 || closeError != 0) {
    Fail(failure, FailureFromErrno(syncError != 0 ? syncError : closeError));
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    return false;
  }
  // rename replaces the target in one step, so readers see either the old file or the complete new
  // one.
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    Fail(failure, FailureFromErrno(errno));
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    return false;
  }
  return true;
}

}  // namespace kal
