#pragma once
// An INI text parsed once into sections and keys (matched without regard to case), for
// data files read key by key in bulk. The lines are read by the settings reader's rules
// (core/ini_file.h), and as there the first section or key of a name wins.
#include <string>
#include <string_view>
#include <unordered_map>

namespace kal {

class IniSections {
 public:
  explicit IniSections(std::string_view contents);
  // Empty when the section or key is missing.
  std::string_view Value(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;

 private:
  using Keys = std::unordered_map<std::string, std::string>;
  std::unordered_map<std::string, Keys> sections_;
};

// The whole number a value spells (optionally signed), or 0 when it is not a number.
long long IniNumber(std::string_view value);

}  // namespace kal
