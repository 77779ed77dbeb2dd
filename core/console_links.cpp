/*
 * Decides whether a console text is a link by checking for one of three prefixes, a length bound
 * and the absence of blanks and control bytes, then turns an accepted link into the address to
 * open.
 */
#include "core/console_links.h"

#include <cctype>

namespace kal {
namespace {

// The prefix must be lowercase, because only the text's bytes are lowered before the comparison.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

size_t PrefixLength(std::string_view text) {
  for (std::string_view prefix : {"http://", "https://", "www."})
    if (StartsWithNoCase(text, prefix)) return prefix.size();
  return 0;
}

}  // namespace

bool IsConsoleLink(std::string_view text) {
  const size_t prefix = PrefixLength(text);
  if (prefix == 0 || text.size() <= prefix || text.size() > kMaxConsoleLink) return false;
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

std::string ConsoleLinkTarget(std::string_view link) {
  if (StartsWithNoCase(link, "www.")) return "http://" + std::string(link);
  return std::string(link);
}

}  // namespace kal
