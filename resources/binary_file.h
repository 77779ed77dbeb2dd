#pragma once
// Files for archives and patches: reads at explicit offsets, and writes that land in a
// temporary file beside the target and replace it only when the whole file is written.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "resources/resource_messages.h"

namespace kal {

// Tells whether a path still names the same, unchanged file.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedSeconds = 0;
  int64_t modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

class InputFile {
 public:
  InputFile() = default;
  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  bool Open(const std::filesystem::path& path, ResourceFailure* failure);
  bool IsOpen() const { return fd_ >= 0; }
  int64_t Size() const { return identity_.size; }
  const FileIdentity& Identity() const { return identity_; }
  // Reads exactly out.size() bytes at `offset`; a range past the end is a failure.
  bool ReadAt(int64_t offset, std::span<uint8_t> out, ResourceFailure* failure) const;

 private:
  void Close();
  int fd_ = -1;
  FileIdentity identity_;
};

// Writes `target` + "tmp"; Commit renames it over `target`. Dropped uncommitted, the
// temporary file is deleted and the target is never touched.
class OutputFile {
 public:
  // `syncOnCommit`: the data reaches the disk before the rename (archives and patches).
  explicit OutputFile(bool syncOnCommit = true) : sync_(syncOnCommit) {}
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  bool Create(const std::filesystem::path& target, ResourceFailure* failure);
  bool Write(std::span<const uint8_t> bytes, ResourceFailure* failure);
  bool WriteAt(int64_t offset, std::span<const uint8_t> bytes, ResourceFailure* failure);
  int64_t Position() const { return position_ + static_cast<int64_t>(buffer_.size()); }
  bool Commit(ResourceFailure* failure);

 private:
  bool Flush(ResourceFailure* failure);
  bool WriteAll(int64_t offset, std::span<const uint8_t> bytes, ResourceFailure* failure);
  void Abandon();
  bool sync_ = true;
  int fd_ = -1;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int64_t position_ = 0;  // where the buffer goes
  std::vector<uint8_t> buffer_;
};

// A failure whose cause is the file's contents rather than the system.
ResourceFailure ContentFailure(std::string description);

}  // namespace kal
