#pragma once
// Values the client once had built in, now settings with the same defaults. They live in
// "\INIT\ConfigKV.DAT", section "CLIENTE":
//   CLAVEGRAFICOS  pass phrase of the graphics archive (the archive tools must use the same)
//   HASHCLASES     expected MD5 of "\Recursos\Clases\Clases.ind", 32 hexadecimal digits
//   TABLATEXTO     the text scrambler's 500-byte table as 1000 hexadecimal digits
// A missing or malformed value keeps the default.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

inline constexpr std::string_view kDefaultArchivePassPhrase =
    "Kalvoria-MO:Graficos#2026!Norte&Sur.Este/Oeste?Runas*Oro77";
static_assert(kDefaultArchivePassPhrase.size() == 58);

// The one place the expected class-index digest is kept: the MD5 of the head table that
// kalvoria-data writes (its test checks the two agree).
inline constexpr std::string_view kDefaultClassIndexDigest = "d562210a151c3cc518262b28d964156d";
static_assert(kDefaultClassIndexDigest.size() == 32);

inline constexpr size_t kTextScramblerTableSize = 500;
using TextScramblerTableBytes = std::array<uint8_t, kTextScramblerTableSize>;

inline constexpr const char* kBuiltinValuesSection = "CLIENTE";

// Reads the three values from the settings file; until then the defaults hold. Start-up
// calls it before the graphics archive key is set.
void LoadBuiltinValueSettings();

// UTF-8 like every text here; the archive key is its Windows-1252 bytes.
const std::string& ArchivePassPhrase();
// Always 32 lower-case hexadecimal digits.
const std::string& ExpectedClassIndexDigest();
const TextScramblerTableBytes& TextScramblerTable();

}  // namespace kal
