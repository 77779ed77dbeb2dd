#pragma once
// Secrets (passwords, PINs) are kept only as salted PBKDF2-HMAC-SHA256 digests:
// "pbkdf2-sha256$<iterations>$<salt hex>$<digest hex>".
#include <string>
#include <string_view>

namespace kal::server {

inline constexpr int kDefaultHashIterations = 60000;

std::string HashSecret(std::string_view secret, int iterations = kDefaultHashIterations);
// Constant-time comparison; false for a malformed stored value.
bool VerifySecret(std::string_view secret, std::string_view stored);

}  // namespace kal::server
