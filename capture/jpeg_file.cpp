/*
 * Encodes a cDIBSection with TurboJPEG and writes the bytes through WriteFileAtomically, then
 * gives back the times and permission bits of a file that was replaced. The encoder handle and the
 * output buffer are owned by unique_ptrs with deleters, so each throw from Fail still releases
 * them. Every error carries kJpegErrorNumber and its description with the encoder's code appended.
 */
#include "capture/jpeg_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "capture/capture_error.h"
#include "core/atomic_file.h"

namespace kal {
namespace {

struct EncoderCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Encoder = std::unique_ptr<void, EncoderCloser>;

struct BufferFree {
  void operator()(unsigned char* buffer) const { tjFree(buffer); }
};
using JpegBytes = std::unique_ptr<unsigned char, BufferFree>;

[[noreturn]] void Fail(const char* what, int encoderCode) {
  // The code is appended directly after the text, with no separator.
  throw CaptureError(kJpegErrorNumber, what + std::to_string(encoderCode));
}

constexpr const char* kInitFailed = "No se pudo inicializar la Libreria ";
constexpr const char* kSaveFailed = "No se pudo Guarrdar el JPG";

// What a replaced file keeps: its access and modification times and permission bits.
struct FileStamp {
  timespec times[2];
  mode_t mode;
};

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  struct stat st{};
  // Only a regular file gives a stamp. Masking with 07777 keeps the setuid, setgid and sticky bits
  // along with the permissions.
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{{st.st_atim, st.st_mtim}, static_cast<mode_t>(st.st_mode & 07777)};
}

// The results of chmod and utimensat are not checked.
void ApplyStamp(const std::filesystem::path& file, const FileStamp& stamp) {
  ::chmod(file.c_str(), stamp.mode);
  ::utimensat(AT_FDCWD, file.c_str(), stamp.times, 0);
}

}  // namespace

void SaveJpeg(const cDIBSection& bitmap, const std::filesystem::path& file, int quality) {
  Encoder encoder(tjInitCompress());
  if (!encoder) Fail(kInitFailed, tjGetErrorCode(nullptr));
  // An empty bitmap is refused before the encoder is called.
  if (bitmap.Width() < 1 || bitmap.Height() < 1) Fail(kSaveFailed, TJERR_FATAL);

  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  // TJPF_BGR, the padded stride and TJFLAG_BOTTOMUP match cDIBSection's layout. The quality is
  // clamped to 1..100, so 0 encodes at 1. Chroma is subsampled 4:2:0.
  const int status = tjCompress2(encoder.get(), bitmap.DIBSectionBitsPtr(), bitmap.Width(),
                                 bitmap.BytesPerScanLine(), bitmap.Height(), TJPF_BGR, &out,
                                 &outSize, TJSAMP_420, std::clamp(quality, 1, 100),
                                 TJFLAG_BOTTOMUP);
  // The buffer is taken into ownership before the status is checked, so that a buffer handed back
  // on failure is freed as well.
  JpegBytes jpeg(out);
  if (status != 0) Fail(kSaveFailed, tjGetErrorCode(encoder.get()));

  // The stamp is read before the write, since afterwards the file would carry the times of the
  // write.
  const std::optional<FileStamp> stamp = StampOf(file);
  const std::string_view bytes(reinterpret_cast<const char*>(jpeg.get()), outSize);
  if (!WriteFileAtomically(file, bytes)) Fail(kSaveFailed, TJERR_FATAL);
  if (stamp) ApplyStamp(file, *stamp);
}

}  // namespace kal
