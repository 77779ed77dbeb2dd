#include "engine/byte_reader.h"

#include <fstream>

namespace kal {

namespace {
// Data files of this client are a few megabytes; anything far larger is not one of them.
constexpr uintmax_t kMaxDataFileBytes = 256u << 20;
}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out) {
  out.clear();
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxDataFileBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.resize(size_t(size));
  in.read(reinterpret_cast<char*>(out.data()), std::streamsize(size));
  out.resize(size_t(in.gcount()));
  return true;
}

bool WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace kal
