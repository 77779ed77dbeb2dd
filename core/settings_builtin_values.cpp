/*
 * Holds the archive pass phrase, the expected class-index digest and the text scrambler table in
 * one function-local static that starts with the built-in defaults. LoadBuiltinValueSettings reads
 * the three keys, checks each one on its own and then replaces the whole static at once. The three
 * accessors return references into that static, so a kept reference sees the loaded values once
 * loading has run.
 */
#include "core/settings_builtin_values.h"

#include <filesystem>
#include <optional>

#include "core/ini_file.h"
#include "core/paths.h"
#include "core/settings_files.h"

namespace kal {
namespace {

// Returns the value of one hexadecimal digit in either case, or -1 for any other character; AllHex
// uses the -1 as its test.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool AllHex(std::string_view text) {
  for (char c : text)
    if (HexDigit(c) < 0) return false;
  return true;
}

std::string LowerHex(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Needs exactly 1000 hexadecimal digits, and each pair becomes one byte with the high digit first,
// so "3f" gives 3*16+15 = 63.
std::optional<TextScramblerTableBytes> ParseTable(std::string_view hex) {
  if (hex.size() != 2 * kTextScramblerTableSize || !AllHex(hex)) return std::nullopt;
  TextScramblerTableBytes table{};
  for (size_t i = 0; i < table.size(); ++i)
    table[i] = static_cast<uint8_t>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
  return table;
}

// A fixed pseudo-random fill (xorshift32 from a fixed seed): any fixed bytes would do,
// as long as every build has the same ones.
constexpr TextScramblerTableBytes MakeDefaultTable() {
  TextScramblerTableBytes table{};
  uint32_t state = 0x4B414C56u;
  for (auto& b : table) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Each byte takes the top eight bits of the state after one step.
    b = static_cast<uint8_t>(state >> 24);
  }
  return table;
}

struct BuiltinValues {
  std::string passPhrase{kDefaultArchivePassPhrase};
  std::string digest{kDefaultClassIndexDigest};
  TextScramblerTableBytes table = MakeDefaultTable();
};

BuiltinValues& Values() {
  static BuiltinValues values;
  return values;
}

}  // namespace

void LoadBuiltinValueSettings() {
  const std::filesystem::path ini = ResolvePath(kConfigIniFile);
  // Starts from fresh defaults, so a key removed from the file falls back to its default on a
  // later load instead of keeping the earlier value.
  BuiltinValues loaded;
  if (std::string phrase = ReadIniValue(ini, kBuiltinValuesSection, "CLAVEGRAFICOS"); !phrase.empty())
    loaded.passPhrase = std::move(phrase);
  if (const std::string digest = ReadIniValue(ini, kBuiltinValuesSection, "HASHCLASES");
      digest.size() == 32 && AllHex(digest))
    loaded.digest = LowerHex(digest);
  if (const auto table = ParseTable(ReadIniString(ini, kBuiltinValuesSection, "TABLATEXTO")))
    loaded.table = *table;
  Values() = std::move(loaded);
}

const std::string& ArchivePassPhrase() { return Values().passPhrase; }
const std::string& ExpectedClassIndexDigest() { return Values().digest; }
const TextScramblerTableBytes& TextScramblerTable() { return Values().table; }

}  // namespace kal
