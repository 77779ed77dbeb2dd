/*
 * Parses INI text once into a map from section to keys. Both section and key names are normalised
 * by Key, and Value and HasSection normalise their arguments the same way, so lookups ignore case.
 * IniNumber turns a value string into a whole number.
 */
#include "engine/ini_sections.h"

#include <charconv>

#include "core/ini_file.h"
#include "core/text_encoding.h"

namespace kal {

namespace {

// Converts from Windows-1252 to UTF-8, then upper-cases, so "Grh" and "GRH" give the same key.
std::string Key(std::string_view name) { return UpperCase(Cp1252ToUtf8(name)); }

}  // namespace

IniSections::IniSections(std::string_view contents) {
  Keys* current = nullptr;
  for (std::string_view text : SplitIniLines(contents)) {
    const IniLine line = ParseIniLine(text);
    if (line.kind == IniLine::Kind::Section) {
      auto [it, added] = sections_.try_emplace(Key(line.name));
      // Keys under a repeated section find current null and are dropped, as are keys before the
      // first section.
      current = added ? &it->second : nullptr;  // a repeated section is ignored
    } else if (line.kind == IniLine::Kind::Key && current) {
      // try_emplace keeps the first value of a repeated key.
      current->try_emplace(Key(line.name), std::string(line.value));
    }
  }
}

std::string_view IniSections::Value(std::string_view section, std::string_view key) const {
  auto s = sections_.find(Key(section));
  if (s == sections_.end()) return {};
  auto k = s->second.find(Key(key));
  return k == s->second.end() ? std::string_view{} : std::string_view(k->second);
}

bool IniSections::HasSection(std::string_view section) const {
  return sections_.count(Key(section)) != 0;
}

long long IniNumber(std::string_view value) {
  value = TrimIniBlanks(value);
  // from_chars does not accept '+', so it is removed: "+12" gives 12.
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  long long number = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // Trailing text ("12a") and values out of range give 0.
  if (error != std::errc() || end != value.data() + value.size()) return 0;
  return number;
}

}  // namespace kal
