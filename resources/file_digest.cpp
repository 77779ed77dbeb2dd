/*
 * Computes a file's MD5 with OpenSSL's EVP interface, reading in 64 KiB chunks, and renders the
 * digest as lower-case hex. Any open, read or hashing failure yields the fixed 32-space string.
 */
#include "resources/file_digest.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <vector>

namespace kal {
namespace {

std::string Hex(const unsigned char* bytes, unsigned length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned i = 0; i < length; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

}  // namespace

std::string GetFileDigest(const std::filesystem::path& path) {
  const std::string unreadable(32, ' ');
  std::ifstream file(path, std::ios::binary);
  const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!file || !context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return unreadable;
  std::vector<char> buffer(64 * 1024);
  // The last read comes up short and sets eof and fail, but gcount still feeds its bytes into the
  // digest before the loop ends. Only bad() signals a read error.
  while (file) {
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (file.bad()) return unreadable;
    if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(file.gcount())) != 1) return unreadable;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return unreadable;
  return Hex(digest, length);
}

}  // namespace kal
