// Arbitrary INI text: lookups and updates never crash, and an accepted update reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ini_file.h"
#include "core/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first line names a section, a key and a value, separated by '|'; the rest is the file.
  const size_t newline = input.find('\n');
  const std::string_view header = input.substr(0, newline);
  const std::string contents =
      kal::Cp1252ToUtf8(newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1));
  const size_t a = header.find('|');
  const size_t b = a == std::string_view::npos ? a : header.find('|', a + 1);
  const std::string section = kal::Cp1252ToUtf8(header.substr(0, a));
  const std::string key = kal::Cp1252ToUtf8(a == std::string_view::npos ? "" : header.substr(a + 1, b - a - 1));
  const std::string value = kal::Cp1252ToUtf8(b == std::string_view::npos ? "" : header.substr(b + 1));

  (void)kal::IniLookup(contents, section, key);
  const auto updated = kal::IniUpdate(contents, section, key, value);
  if (updated) {
    const std::string back = kal::IniLookup(*updated, section, key);
    // Values are trimmed and lose one pair of quotes on reading, so only plain ones must
    // come back unchanged.
    const bool plain = !value.empty() && value.front() > ' ' && value.back() > ' ' &&
                       value.front() != '"' && value.front() != '\'';
    if (plain && section.find_first_of(" \t\v\f") == std::string::npos && back != value) __builtin_trap();
  }
  return 0;
}
