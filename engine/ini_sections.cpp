#include "engine/ini_sections.h"

#include <charconv>

#include "core/text_encoding.h"

namespace kal {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view StripQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::string Key(std::string_view name) { return UpperCase(Cp1252ToUtf8(name)); }

}  // namespace

IniSections::IniSections(std::string_view contents) {
  Keys* current = nullptr;
  while (!contents.empty()) {
    const size_t end = contents.find('\n');
    std::string_view line = Trim(contents.substr(0, end));
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      line.remove_prefix(1);
      auto [it, added] = sections_.try_emplace(Key(Trim(line.substr(0, line.rfind(']')))));
      current = added ? &it->second : nullptr;  // a repeated section is ignored
      continue;
    }
    if (!current) continue;
    const size_t eq = line.find('=');
    std::string_view name = Trim(line.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? "" : Trim(line.substr(eq + 1));
    current->try_emplace(Key(name), std::string(StripQuotes(value)));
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
  value = Trim(value);
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  long long number = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return 0;
  return number;
}

}  // namespace kal
