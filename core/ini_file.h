#pragma once
// INI-style settings files read and written the way the desktop profile functions do:
// sections and keys match without regard to case, values are trimmed and lose one pair
// of enclosing quotes, a missing file, section or key reads as empty text, and a write
// changes one line and keeps every other line as it was. Files are Windows-1252 with
// CRLF line ends; texts here are UTF-8.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kal {

// The longest value ReadIniValue returns, in characters.
inline constexpr size_t kIniValueMaxChars = 499;
// Settings files larger than this are read in part and never rewritten.
inline constexpr size_t kIniFileMaxBytes = 4 * 1024 * 1024;

// The stored value of `key` in `section` of the given INI text, without a length limit;
// empty when either is missing.
std::string IniLookup(std::string_view contents, std::string_view section, std::string_view key);

// The INI text with `key` in `section` set to `value`; nothing when a name or the value
// would break the line structure (line breaks, NUL, "]" in a section, "=" in a key).
std::optional<std::string> IniUpdate(std::string_view contents, std::string_view section,
                                     std::string_view key, std::string_view value);

// `file` is a real path: resolve game paths ("\INIT\ConfigKV.DAT") with ResolvePath.
// At most kIniValueMaxChars characters of the value; empty when missing.
std::string ReadIniValue(const std::filesystem::path& file, std::string_view section,
                         std::string_view key);
// The whole value, for the few settings longer than ReadIniValue's limit.
std::string ReadIniString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key);
// Sets one value and rewrites the file atomically. False when nothing was written.
bool WriteIniValue(const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view value);

}  // namespace kal
