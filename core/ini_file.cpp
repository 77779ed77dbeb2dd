/*
 * Reads and rewrites INI texts line by line: SplitIniLines cuts the text, ParseIniLine classifies
 * each line, and FindSection and FindKey locate the first matching section and the first matching
 * key inside it. Lookups return that key's value; updates edit the line list and join it again
 * with CRLF, and the file functions wrap this in the Windows-1252 conversion and the size limit.
 */
#include "core/ini_file.h"

#include "core/atomic_file.h"
#include "core/text_encoding.h"

namespace kal {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view StripQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Line indexes of the first section of that name: its header and the line after its end.
struct SectionSpan {
  size_t header;
  size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<std::string_view>& lines,
                                       std::string_view section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const IniLine header = ParseIniLine(lines[i]);
    // Only the first section with the name counts; a later duplicate is never searched.
    if (header.kind != IniLine::Kind::Section || !EqualsIgnoreCase(header.name, section)) continue;
    size_t end = i + 1;
    while (end < lines.size() && ParseIniLine(lines[end]).kind != IniLine::Kind::Section) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<std::string_view>& lines, SectionSpan span,
                              std::string_view key) {
  for (size_t i = span.header + 1; i < span.end; ++i) {
    const IniLine line = ParseIniLine(lines[i]);
    if (line.kind == IniLine::Kind::Key && EqualsIgnoreCase(line.name, key)) return i;
  }
  return std::nullopt;
}

bool HasAny(std::string_view text, std::string_view forbidden) {
  return text.find_first_of(forbidden) != std::string_view::npos;
}

bool WritableNames(std::string_view section, std::string_view key, std::string_view value) {
  using namespace std::string_view_literals;
  // The sv literal keeps the trailing NUL as a third character; a plain string literal would stop
  // before it.
  const std::string_view breaks = "\r\n\0"sv;
  if (HasAny(section, breaks) || HasAny(section, "]")) return false;
  const std::string_view trimmedKey = TrimIniBlanks(key);
  if (trimmedKey.empty() || trimmedKey != key || HasAny(key, breaks) || HasAny(key, "=")) return false;
  // A key starting with ';' or '[' would read back as a comment or a section header.
  if (key.front() == ';' || key.front() == '[') return false;
  return !HasAny(value, breaks);
}

// A file that cannot be read decodes as empty text, which every lookup answers with empty values.
std::string ReadContents(const std::filesystem::path& file) {
  return Cp1252ToUtf8(ReadFileBytes(file, kIniFileMaxBytes).value_or(std::string{}));
}

}  // namespace

std::string_view TrimIniBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

IniLine ParseIniLine(std::string_view line) {
  line = TrimIniBlanks(line);
  if (line.empty() || line.front() == ';') return {};
  if (line.front() == '[') {
    line.remove_prefix(1);
    // Everything up to the last ']' is the name, or the whole rest when there is none: "[ Main ]"
    // gives "Main".
    return {IniLine::Kind::Section, TrimIniBlanks(line.substr(0, line.rfind(']'))), {}};
  }
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {IniLine::Kind::Key, line, {}};
  const std::string_view value = TrimIniBlanks(line.substr(eq + 1));
  return {IniLine::Kind::Key, TrimIniBlanks(line.substr(0, eq)), StripQuotes(value)};
}

std::vector<std::string_view> SplitIniLines(std::string_view contents) {
  std::vector<std::string_view> lines;
  while (!contents.empty()) {
    const size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // A final line without LF is still kept, while a text ending in LF yields no empty last line,
    // so joining with CRLF after each line adds no trailing blank line.
    if (end == std::string_view::npos) break;
    contents.remove_prefix(end + 1);
  }
  return lines;
}

std::string IniLookup(std::string_view contents, std::string_view section, std::string_view key) {
  const std::vector<std::string_view> lines = SplitIniLines(contents);
  const auto span = FindSection(lines, section);
  if (!span) return {};
  const auto index = FindKey(lines, *span, key);
  if (!index) return {};
  return std::string(ParseIniLine(lines[*index]).value);
}

std::optional<std::string> IniUpdate(std::string_view contents, std::string_view section,
                                     std::string_view key, std::string_view value) {
  if (!WritableNames(section, key, value)) return std::nullopt;
  std::vector<std::string_view> lines = SplitIniLines(contents);
  // header and entry are declared outside the branches because lines holds views into them until
  // the output is joined.
  std::string header;
  std::string entry;
  const auto span = FindSection(lines, section);
  if (!span) {
    header = "[" + std::string(section) + "]";
    entry = std::string(key) + "=" + std::string(value);
    lines.push_back(header);
    lines.push_back(entry);
  } else if (const auto index = FindKey(lines, *span, key)) {
    // The stored spelling of the key stays.
    entry = std::string(ParseIniLine(lines[*index]).name) + "=" + std::string(value);
    lines[*index] = entry;
  } else {
    size_t insertAt = span->end;
    while (insertAt > span->header + 1 && TrimIniBlanks(lines[insertAt - 1]).empty()) --insertAt;
    entry = std::string(key) + "=" + std::string(value);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
  }
  std::string out;
  for (std::string_view line : lines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

std::string ReadIniValue(const std::filesystem::path& file, std::string_view section,
                         std::string_view key) {
  return CharPrefix(ReadIniString(file, section, key), kIniValueMaxChars);
}

std::string ReadIniString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key) {
  return IniLookup(ReadContents(file), section, key);
}

bool WriteIniValue(const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view value) {
  bool truncated = false;
  const auto bytes = ReadFileBytes(file, kIniFileMaxBytes, &truncated);
  if (truncated) return false;  // rewriting a part would lose the rest
  // Without bytes the text is empty, and IniUpdate then appends a new section header and key line.
  const auto updated = IniUpdate(Cp1252ToUtf8(bytes.value_or(std::string{})), section, key, value);
  return updated && WriteFileAtomically(file, Utf8ToCp1252(*updated));
}

}  // namespace kal
