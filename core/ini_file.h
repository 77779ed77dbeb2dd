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
#include <vector>

namespace kal {

// One line of an INI text, by the rules every INI file of the game follows: blanks around
// names and values are dropped, a line starting with ";" is a comment, "[name]" opens a
// section, "key=value" sets a key (a bare "key" has an empty value) and a value loses one
// pair of enclosing quotes. The rules only look at ASCII characters, so they read
// Windows-1252 and UTF-8 texts alike.
struct IniLine {
  enum class Kind { Other, Section, Key };
  Kind kind = Kind::Other;
  std::string_view name;   // of the section or the key
  std::string_view value;  // of a key
};
IniLine ParseIniLine(std::string_view line);
// The text without the blanks the line rules drop around names and values.
std::string_view TrimIniBlanks(std::string_view text);

// The lines of an INI text without their LF or CRLF ends.
std::vector<std::string_view> SplitIniLines(std::string_view contents);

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
