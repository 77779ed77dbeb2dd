/*
 * Packs every regular file with one extension in a folder into a single archive. It lists and
 * sorts the sources, fills the space for the header and table with zeros, and appends each packed
 * entry while recording where it landed. It then rewrites the header and table at offset 0 and
 * commits. Each failure sets a ResourceFailure, which BuildArchiveFile turns into a message.
 * Offsets and sizes are stored as int32, and the data offsets are 1-based.
 */
#include "resources/archive_builder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "resources/archive_format.h"
#include "resources/binary_file.h"
#include "resources/entry_codec.h"

namespace kal {
namespace {

struct SourceFile {
  EntryName name;
  std::filesystem::path path;
};

// Case folding covers ASCII letters only.
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<ptrdiff_t>(suffix.size()),
                    [](char a, char b) {
                      const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
                      return lower(a) == lower(b);
                    });
}

// An error while iterating the folder aborts the build with its errno.
bool ListSources(const std::filesystem::path& folder, std::string_view extension,
                 std::vector<SourceFile>& sources, ResourceFailure& failure) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    // A file whose type cannot be read is skipped rather than failing the build.
    if (EndsWithIgnoreCase(name, extension) && it->is_regular_file(typeError))
      sources.push_back({FitEntryName(name), it->path()});
  }
  if (error) {
    failure = FailureFromErrno(error.value());
    return false;
  }
  // Ties (names alike in their first 16 characters) keep a fixed order.
  std::sort(sources.begin(), sources.end(), [](const SourceFile& a, const SourceFile& b) {
    const int order = CompareEntryNames(a.name, b.name);
    return order != 0 ? order < 0 : a.path < b.path;
  });
  return true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes, ResourceFailure& failure) {
  InputFile file;
  if (!file.Open(path, &failure)) return false;
  // A file over the limit fails with EFBIG before any of it is read.
  if (file.Size() > kMaxUncompressedSize) {
    failure = FailureFromErrno(EFBIG);
    return false;
  }
  bytes.resize(static_cast<size_t>(file.Size()));
  return file.ReadAt(0, bytes, &failure);
}

bool WriteZeros(OutputFile& out, int64_t count, ResourceFailure& failure) {
  // One 64 KiB buffer is reused: 100000 bytes are written as 65536 and then 34464.
  const std::vector<uint8_t> zeros(64 * 1024);
  while (count > 0) {
    const auto chunk = static_cast<size_t>(std::min<int64_t>(count, static_cast<int64_t>(zeros.size())));
    if (!out.Write(std::span(zeros.data(), chunk), &failure)) return false;
    count -= static_cast<int64_t>(chunk);
  }
  return true;
}

bool AppendEntry(OutputFile& out, const SourceFile& source, ResourceKind kind, ArchiveEntry& entry,
                 ResourceFailure& failure) {
  std::vector<uint8_t> file;
  if (!ReadWholeFile(source.path, file, failure)) return false;
  const std::vector<uint8_t> stored = PackEntry(file, kind);
  // Keeps both the entry's 1-based offset and the file's end below INT32_MAX.
  if (out.Position() + static_cast<int64_t>(stored.size()) >= INT32_MAX) {
    failure = FailureFromErrno(EFBIG);
    return false;
  }
  entry.FileName = source.name;
  entry.UncompressedSize = static_cast<int32_t>(file.size());
  entry.CompressedSize = static_cast<int32_t>(stored.size());
  // Offsets are 1-based, so the byte at file position 0 has offset 1.
  entry.DataOffset = static_cast<int32_t>(out.Position() + 1);
  return out.Write(stored, &failure);
}

bool WriteHeaderAndTable(OutputFile& out, const std::vector<ArchiveEntry>& entries, int32_t version,
                         ResourceFailure& failure) {
  // After all entries are appended, Position() equals the file length, which is recorded in the
  // header.
  const ArchiveHeader header{static_cast<int32_t>(entries.size()), static_cast<int32_t>(out.Position()), version};
  // This buffer is the same size that PackSources filled with zeros, so the rewrite covers exactly
  // that placeholder; entry i starts at byte 12 + 28 * i, so entry 2 starts at byte 68.
  std::vector<uint8_t> bytes(static_cast<size_t>(FirstDataOffset(static_cast<int64_t>(entries.size())) - 1));
  EncodeHeader(header, std::span<uint8_t, 12>(bytes.data(), 12));
  for (size_t i = 0; i < entries.size(); ++i)
    EncodeEntry(entries[i], std::span<uint8_t, 28>(bytes.data() + 12 + 28 * i, 28));
  return out.WriteAt(0, bytes, &failure);
}

bool PackSources(const std::vector<SourceFile>& sources, const std::filesystem::path& archivePath,
                 int32_t version, ProgressIndicator* progress, ResourceKind kind, ResourceFailure& failure) {
  // Checked before the output file is created.
  if (FirstDataOffset(static_cast<int64_t>(sources.size())) > INT32_MAX) {
    failure = FailureFromErrno(EFBIG);
    return false;
  }
  OutputFile out;
  // The table needs sizes and offsets that are known only after packing, so zeros hold its place
  // and the entry data starts at FirstDataOffset.
  if (!out.Create(archivePath, &failure) ||
      !WriteZeros(out, FirstDataOffset(static_cast<int64_t>(sources.size())) - 1, failure))
    return false;
  std::vector<ArchiveEntry> entries(sources.size());
  for (size_t i = 0; i < sources.size(); ++i) {
    if (!AppendEntry(out, sources[i], kind, entries[i], failure)) return false;
    AdvanceProgress(progress);
  }
  // Commit runs only after the header and table have been written.
  return WriteHeaderAndTable(out, entries, version, failure) && out.Commit(&failure);
}

}  // namespace

bool BuildArchiveFile(const std::filesystem::path& sourceFolder, const std::filesystem::path& archivePath,
                      int32_t version, ProgressIndicator* progress, ResourceKind kind) {
  const std::string_view extension = PackedExtension(kind);
  std::vector<SourceFile> sources;
  ResourceFailure failure;
  // An invalid kind goes through the same message path, with EINVAL.
  if (!IsValidKind(kind)) {
    failure = FailureFromErrno(EINVAL);
  } else if (ListSources(sourceFolder, extension, sources, failure)) {
    // An empty folder gets its own message, and no archive is created.
    if (sources.empty()) {
      ShowResourceMessage("No se encontraron archivos de extensión " + std::string(extension) + " en " +
                              sourceFolder.string() + ".",
                          "Error");
      return false;
    }
    // The step count is clamped to INT_MAX.
    StartProgress(progress, static_cast<int>(std::min<size_t>(sources.size() + 1, INT_MAX)));
    if (PackSources(sources, archivePath, version, progress, kind, failure)) return true;
  }
  ShowResourceMessage("No se pudo crear el archivo binario. " + ReasonText(failure));
  return false;
}

bool BuildArchive(const std::filesystem::path& sourceFolder, const std::filesystem::path& folder,
                  int32_t version, ProgressIndicator* progress, ResourceKind kind) {
  // The archive path is derived from the folder and the resource kind.
  return BuildArchiveFile(sourceFolder, ArchivePathIn(folder, kind), version, progress, kind);
}

}  // namespace kal
