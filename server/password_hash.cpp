/*
 * Hashes secrets with PBKDF2-HMAC-SHA256 and a 16-byte random salt from OpenSSL, writing scheme,
 * iteration count, salt and digest as '$'-separated lowercase hex. Verification splits the stored
 * text and checks the scheme, the count range and the hex. It then re-derives with the stored salt
 * and count at the stored digest's length and compares in constant time. A malformed field yields
 * false; OpenSSL failures throw.
 */
#include "server/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>
#include <vector>

namespace kal::server {

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr size_t kSaltBytes = 16;
constexpr size_t kDigestBytes = 32;
// Upper bound on a stored count, so a bad record cannot make one verification run for very long.
constexpr int kMaxIterations = 10'000'000;

std::string Hex(const std::vector<unsigned char>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

bool Unhex(std::string_view text, std::vector<unsigned char>& out) {
  if (text.size() % 2 != 0) return false;
  out.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    // With an unsigned target and base 16, no sign or prefix is accepted, and the end check
    // refuses a pair where only one digit was consumed.
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    if (ec != std::errc() || end != text.data() + i + 2) return false;
    out.push_back(static_cast<unsigned char>(value));
  }
  return true;
}

std::vector<unsigned char> Derive(std::string_view secret, const std::vector<unsigned char>& salt,
                                  int iterations, size_t length) {
  std::vector<unsigned char> digest(length);
  if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(),
                        static_cast<int>(length), digest.data()) != 1) {
    throw std::runtime_error("PBKDF2 failed");
  }
  return digest;
}

}  // namespace

std::string HashSecret(std::string_view secret, int iterations) {
  // Counts below 1 are raised to 1 so PBKDF2 always gets a usable count.
  if (iterations < 1) iterations = 1;
  std::vector<unsigned char> salt(kSaltBytes);
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
    throw std::runtime_error("no random bytes for a salt");
  }
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + Hex(salt) + "$" +
         Hex(Derive(secret, salt, iterations, kDigestBytes));
}

bool VerifySecret(std::string_view secret, std::string_view stored) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Letting i reach size() closes the last field: "a$b" gives "a" and "b", and a trailing '$'
  // gives an empty last field, which fails as an empty digest.
  for (size_t i = 0; i <= stored.size(); ++i) {
    if (i == stored.size() || stored[i] == '$') {
      parts.push_back(stored.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() != 4 || parts[0] != kScheme) return false;
  int iterations = 0;
  auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
  if (ec != std::errc() || end != parts[1].data() + parts[1].size()) return false;
  if (iterations < 1 || iterations > kMaxIterations) return false;
  std::vector<unsigned char> salt, expected;
  if (!Unhex(parts[2], salt) || !Unhex(parts[3], expected) || expected.empty()) return false;
  // Deriving at the stored digest's length means digests of other lengths verify as well.
  const std::vector<unsigned char> actual = Derive(secret, salt, iterations, expected.size());
  return CRYPTO_memcmp(actual.data(), expected.data(), expected.size()) == 0;
}

}  // namespace kal::server
