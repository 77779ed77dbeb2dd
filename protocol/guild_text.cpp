/*
 * Prepares clan text for sending: line breaks become "º", and a codex's commandments are joined
 * with NUL separators after that replacement.
 */
#include "protocol/guild_text.h"

namespace kal {

std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += replacement;
      // A CRLF pair yields one replacement: "a\r\nb\nc" becomes "aºbºc".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string ClanMultiLine(std::string_view text) { return ReplaceLineBreaks(text, "º"); }

std::string JoinCodex(const Codex& codex) {
  std::string joined;
  for (size_t i = 0; i < codex.size(); ++i) {
    // Empty commandments still add their separator, so three empties give two NULs.
    if (i > 0) joined += '\0';
    joined += ClanMultiLine(codex[i]);
  }
  return joined;
}

std::string CodexRefusal(const Codex& codex) {
  int filled = 0;
  for (const std::string& commandment : codex) filled += commandment.empty() ? 0 : 1;
  // An empty return means at least four non-empty commandments.
  return filled < 4 ? "Debes definir al menos cuatro mandamientos." : "";
}

}  // namespace kal
