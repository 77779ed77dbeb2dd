/*
 * Validates account names, character names, secrets and e-mail addresses. Length limits count code
 * points, not bytes. Letters are ASCII letters plus Latin-1 0xC0..0xFF, except × and ÷.
 */
#include "server/name_rules.h"

#include "core/text_encoding.h"

namespace kal::server {

namespace {

bool Letter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}
bool Digit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

bool ValidAccountName(std::string_view utf8) {
  const std::u32string s = Utf8ToCodePoints(utf8);
  if (s.size() < 3 || s.size() > 20) return false;
  for (char32_t c : s) {
    if (!Letter(c) && !Digit(c)) return false;
  }
  return true;
}

bool ValidCharacterName(std::string_view utf8) {
  const std::u32string s = Utf8ToCodePoints(utf8);
  // Leading and trailing spaces are refused here, so the s[i - 1] check below never reads before
  // the start.
  if (s.size() < 3 || s.size() > 20 || s.front() == U' ' || s.back() == U' ') return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == U' ') {
      if (s[i - 1] == U' ') return false;
    } else if (!Letter(s[i])) {
      return false;
    }
  }
  return true;
}

bool ValidSecret(std::string_view utf8) {
  const std::u32string s = Utf8ToCodePoints(utf8);
  if (s.size() < 4 || s.size() > 30) return false;
  for (char32_t c : s) {
    // Any code point from space up is allowed, including non-ASCII; only C0 controls and DEL are
    // refused.
    if (c < 32 || c == 127) return false;
  }
  return true;
}

bool ValidEmail(std::string_view utf8) {
  const size_t at = utf8.find('@');
  // E-mail is checked on bytes. It must be 5..80 bytes long and have exactly one @, not first. A
  // dot must follow it, but not directly and not as the last byte, and no space or control byte is
  // allowed.
  if (utf8.size() < 5 || utf8.size() > 80 || at == std::string_view::npos || at == 0) return false;
  if (utf8.find('@', at + 1) != std::string_view::npos) return false;
  const size_t dot = utf8.find('.', at);
  if (dot == std::string_view::npos || dot == at + 1 || dot + 1 >= utf8.size()) return false;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) <= 32) return false;
  }
  return true;
}

}  // namespace kal::server
