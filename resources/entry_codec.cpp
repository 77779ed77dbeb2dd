/*
 * Converts between an entry's file bytes and its stored form. PackEntry deflates with zlib and
 * scrambles the result, but keeps the raw bytes when deflating does not shrink them.
 * DecompressEntry undoes both steps, checks the size before allocating, and restores its input on
 * failure.
 */
#include "resources/entry_codec.h"

#include <zlib.h>

#include <climits>

#include "resources/archive_format.h"
#include "resources/archive_key.h"

namespace kal {

bool DecompressEntry(std::vector<uint8_t>& bytes, int32_t uncompressedSize, ResourceKind kind,
                     ResourceFailure* failure) {
  // The size check comes before the output buffer is allocated from uncompressedSize.
  if (bytes.size() > static_cast<size_t>(INT32_MAX) ||
      !IsPossibleSize(static_cast<int32_t>(bytes.size()), uncompressedSize)) {
    if (failure) *failure = {Z_DATA_ERROR, "tamaño descomprimido inválido"};
    return false;
  }
  ScrambleStream(bytes, kind);
  std::vector<uint8_t> output(static_cast<size_t>(uncompressedSize));
  uLongf produced = static_cast<uLongf>(output.size());
  const int result = uncompress(output.data(), &produced, bytes.data(), static_cast<uLong>(bytes.size()));
  // A short result also fails, because the stored uncompressed size is exact, not an upper bound.
  if (result != Z_OK || produced != output.size()) {
    ScrambleStream(bytes, kind);  // its own inverse: the caller gets its bytes back
    if (failure) {
      *failure = result != Z_OK ? ResourceFailure{result, zError(result)}
                                : ResourceFailure{Z_DATA_ERROR, "tamaño descomprimido incorrecto"};
    }
    return false;
  }
  bytes = std::move(output);
  return true;
}

std::vector<uint8_t> PackEntry(const std::vector<uint8_t>& file, ResourceKind kind) {
  std::vector<uint8_t> packed(compressBound(static_cast<uLong>(file.size())));
  uLongf length = static_cast<uLongf>(packed.size());
  // If the result is not smaller, the raw bytes are kept. For example, a 100-byte file that
  // deflates to 100 bytes or more is stored as is and unscrambled.
  if (compress(packed.data(), &length, file.data(), static_cast<uLong>(file.size())) != Z_OK ||
      length >= file.size())
    return file;
  packed.resize(length);
  ScrambleStream(packed, kind);
  return packed;
}

}  // namespace kal
