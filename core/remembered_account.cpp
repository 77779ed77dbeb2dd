/*
 * Reads and writes the remembered account's INI section, sealing the password with AES-256-GCM
 * before storing it. The key is 32 random bytes in a per-user config file, created on the first
 * remembering save by LoadOrCreateKey. Both the key and the INI file are written through
 * WritePrivateFile's owner-only temporary and rename. A sealed value is the prefix followed by the
 * hex of nonce, ciphertext and tag. Reading only loads an existing key, so a sealed password
 * without its key makes ReadRememberedAccount return the empty account.
 */
#include "core/remembered_account.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "core/atomic_file.h"
#include "core/stale_temporaries.h"
#include "core/ini_file.h"
#include "core/paths.h"
#include "core/text_encoding.h"

namespace kal {
namespace {

constexpr const char* kSection = "ACCOUNT";
constexpr std::string_view kSealedPrefix = "AESGCM1:";
// Binds a sealed value to its place in the file.
constexpr std::string_view kAssociatedData = "DATOS.KV/ACCOUNT/PASSWD";
constexpr size_t kKeyBytes = 32;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

using Key = std::array<unsigned char, kKeyBytes>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Only absolute values are used; with neither variable absolute, the key path is empty, and a
// remembering save then fails.
std::filesystem::path ConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::filesystem::path(home) / ".config";
  return {};
}

// Loops because write may take fewer bytes than asked; an interrupted call is retried, while an
// error or a zero-byte write gives false.
bool WriteAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Like WriteFileAtomically, but the file is born readable by its owner only.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  if (file.empty() || std::filesystem::is_directory(file, ec)) return false;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  RemoveStaleTemporaries(file);
  std::filesystem::path temp = file;
  // The process id in the name keeps two running clients from sharing one temporary; a leftover of
  // that name is removed first so O_EXCL can create it.
  temp += ".tmp" + std::to_string(::getpid()) + "-0";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // fchmod sets 0600 whatever the umask left, and fsync puts the bytes on disk before rename makes
  // them the file's contents.
  const bool written = ::fchmod(fd, 0600) == 0 && WriteAllTo(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // On any failure the temporary is removed and the target keeps its previous contents.
  if (!written || !closed || std::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

std::optional<Key> LoadKey() {
  // Any size but exactly kKeyBytes is rejected, a longer file included, which is why one byte more
  // than a key is asked for.
  const auto bytes = ReadFileBytes(RememberedAccountKeyFile(), kKeyBytes + 1);
  if (!bytes || bytes->size() != kKeyBytes) return std::nullopt;
  Key key{};
  std::copy(bytes->begin(), bytes->end(), key.begin());
  return key;
}

std::optional<Key> LoadOrCreateKey() {
  // An existing key is reused so earlier sealed values still open; a key file of the wrong size is
  // replaced, and values sealed with it no longer open.
  if (auto key = LoadKey()) return key;
  const std::filesystem::path file = RememberedAccountKeyFile();
  if (file.empty()) return std::nullopt;
  std::error_code ec;
  // The folder is restricted to its owner (0700) as well as the file.
  std::filesystem::create_directories(file.parent_path(), ec);
  ::chmod(file.parent_path().c_str(), 0700);
  Key key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return std::nullopt;
  const std::string_view bytes(reinterpret_cast<const char*>(key.data()), key.size());
  if (!WritePrivateFile(file, bytes)) return std::nullopt;
  return key;
}

// Lower-case, high nibble first: byte 0x3A gives "3a".
std::string ToHex(const std::vector<unsigned char>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 15]);
  }
  return text;
}

// Either case is accepted; an odd length or any non-hex character gives nullopt, and empty text
// gives an empty vector.
std::optional<std::vector<unsigned char>> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<unsigned char> bytes;
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return bytes;
}

// Result layout is a 12-byte random nonce, ciphertext as long as the clear text, then the 16-byte
// tag: a 5-byte password gives 33 bytes, 66 hex digits after the prefix.
std::optional<std::string> Seal(std::string_view clear, const Key& key) {
  std::vector<unsigned char> out(kNonceBytes + clear.size() + kTagBytes);
  if (RAND_bytes(out.data(), static_cast<int>(kNonceBytes)) != 1) return std::nullopt;
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int len = 0;
  const auto* aad = reinterpret_cast<const unsigned char*>(kAssociatedData.data());
  const auto* in = reinterpret_cast<const unsigned char*>(clear.data());
  // The associated data goes in with a null output, so it is authenticated but not encrypted; a
  // value sealed under other associated data fails to open.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, aad, static_cast<int>(kAssociatedData.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data() + kNonceBytes, &len, in, static_cast<int>(clear.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceBytes + len, &len) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                          out.data() + kNonceBytes + clear.size()) != 1)
    return std::nullopt;
  return std::string(kSealedPrefix) + ToHex(out);
}

std::optional<std::string> Open(std::string_view sealed, const Key& key) {
  const auto bytes = FromHex(sealed);
  // Even an empty password seals to 28 bytes, so anything shorter cannot be a sealed value.
  if (!bytes || bytes->size() < kNonceBytes + kTagBytes) return std::nullopt;
  const size_t textBytes = bytes->size() - kNonceBytes - kTagBytes;
  // The spare byte keeps clear.data() non-null for an empty password, since a null output would
  // make DecryptUpdate take the ciphertext as associated data.
  std::vector<unsigned char> clear(textBytes + 1);
  std::vector<unsigned char> tag(bytes->end() - kTagBytes, bytes->end());
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int len = 0;
  const auto* aad = reinterpret_cast<const unsigned char*>(kAssociatedData.data());
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes->data()) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, aad, static_cast<int>(kAssociatedData.size())) != 1 ||
      EVP_DecryptUpdate(ctx.get(), clear.data(), &len, bytes->data() + kNonceBytes,
                        static_cast<int>(textBytes)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), clear.data() + len, &len) != 1)
    return std::nullopt;
  return std::string(reinterpret_cast<const char*>(clear.data()), textBytes);
}

// The stored "PASSWD": sealed, or the clear text an older client left.
std::optional<std::string> StoredPassword(std::string_view stored) {
  // A value without the prefix is taken as clear text, including the "0" an unticked save writes.
  if (stored.substr(0, kSealedPrefix.size()) != kSealedPrefix) return std::string(stored);
  const auto key = LoadKey();
  if (!key) return std::nullopt;
  return Open(stored.substr(kSealedPrefix.size()), *key);
}

// At most 9 digits keeps the value below 10^9, inside an int; signs, spaces and empty text give
// nullopt.
std::optional<int> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::filesystem::path RememberedAccountKeyFile() {
  const std::filesystem::path folder = ConfigFolder();
  return folder.empty() ? folder : folder / "kalvoria" / "account.key";
}

RememberedAccount ReadRememberedAccount() {
  const std::filesystem::path file = ResolvePath(kRememberedAccountFile);
  const auto contents = ReadFileBytes(file, kIniFileMaxBytes);
  if (!contents) return {};
  const std::string text = Cp1252ToUtf8(*contents);
  // An empty STATE, one that is not a plain number, or one above 255 means nothing is remembered.
  const auto state = WholeNumber(IniLookup(text, kSection, "STATE"));
  if (!state || *state > 255) return {};
  RememberedAccount account;
  account.State = static_cast<uint8_t>(*state);
  account.Name = IniLookup(text, kSection, "NAME");
  // A password that cannot be opened discards the name too.
  const auto password = StoredPassword(IniLookup(text, kSection, "PASSWD"));
  if (!password) return {};
  account.Password = *password;
  return account;
}

bool SaveRememberedAccount(bool remember, std::string_view name, std::string_view password) {
  std::string sealed = "0";
  if (remember) {
    // Sealing comes first, so a failure to make the key or seal returns before the file is
    // touched.
    const auto key = LoadOrCreateKey();
    const auto value = key ? Seal(password, *key) : std::nullopt;
    if (!value) return false;  // never fall back to the clear text
    sealed = *value;
  }
  const std::filesystem::path file = ResolvePath(kRememberedAccountFile);
  bool truncated = false;
  const auto bytes = ReadFileBytes(file, kIniFileMaxBytes, &truncated);
  // A file cut at the size limit is left alone, since writing it back would lose the part not
  // read.
  if (truncated) return false;
  std::optional<std::string> text = Cp1252ToUtf8(bytes.value_or(std::string{}));
  text = IniUpdate(*text, kSection, "NAME", remember ? name : "0");
  // Each update runs only if the previous one succeeded; a failed one leaves text empty and
  // nothing is written.
  if (text) text = IniUpdate(*text, kSection, "PASSWD", sealed);
  if (text) text = IniUpdate(*text, kSection, "STATE", remember ? "1" : "0");
  // Converted back to Windows-1252 and written through the owner-only temporary, so the file
  // holding the sealed value is readable by its owner only.
  return text && WritePrivateFile(file, Utf8ToCp1252(*text));
}

}  // namespace kal
