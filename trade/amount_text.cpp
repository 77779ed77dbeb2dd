/*
 * Reads and limits the text of amount boxes. A number is blanks (spaces or tabs), an optional
 * sign, then digits with at most one decimal point, and it needs at least one digit. LeadingNumber
 * converts that prefix with strtod, and the clamps and TextAmount build on it, so trailing text
 * after the number is ignored.
 */
#include "trade/amount_text.h"

#include <cstdlib>
#include <cmath>
#include <limits>

namespace kal {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

// The length of the number starting at `at` (sign, digits, one decimal point), 0 if none.
size_t NumberLength(std::string_view text, size_t at) {
  size_t end = at;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  size_t digits = 0;
  while (end < text.size() && IsDigit(text[end])) ++end, ++digits;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && IsDigit(text[end])) ++end, ++digits;
  }
  // A lone sign or "." counts as no number, while ".5" and "7." are accepted.
  return digits == 0 ? 0 : end - at;
}

}  // namespace

bool AmountBoxAccepts(char32_t c) { return (c >= U'0' && c <= U'9') || c == 8 || c == 6; }

double LeadingNumber(std::string_view text) {
  const size_t at = SkipBlanks(text, 0);
  const size_t length = NumberLength(text, at);
  if (length == 0) return 0;
  // The prefix is copied to a std::string because strtod needs a null-terminated buffer.
  return std::strtod(std::string(text.substr(at, length)).c_str(), nullptr);
}

bool IsNumberText(std::string_view text) {
  const size_t at = SkipBlanks(text, 0);
  const size_t length = NumberLength(text, at);
  return length > 0 && SkipBlanks(text, at + length) == text.size();
}

int64_t TextAmount(std::string_view text) {
  // nearbyint uses the current rounding mode, by default ties to even, so "2.5" gives 2 and "3.5"
  // gives 4.
  const double value = std::nearbyint(LeadingNumber(text));
  constexpr double kLimit = 9.0e18;
  // A very long digit string becomes a huge or infinite double; the negated test sends anything at
  // or above 9e18 to that limit, and it also sends a NaN to 0.
  if (!(value < kLimit)) return value > 0 ? static_cast<int64_t>(kLimit) : 0;
  if (value <= -kLimit) return -static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(value);
}

std::string ClampItemAmountText(std::string text) {
  const double value = LeadingNumber(text);
  if (value < 1) return "1";
  if (value > static_cast<double>(kMaxItemAmount)) return std::to_string(kMaxItemAmount);
  // An accepted text is returned unchanged, trailing characters included, so the box keeps what
  // was typed.
  return text;
}

std::string ClampGoldAmountText(std::string text) { return LeadingNumber(text) < 1 ? "1" : text; }

std::string ClampDropAmountText(std::string text) {
  const double value = LeadingNumber(text);
  // isfinite catches digit strings too long for a double, which strtod turns into infinity.
  if (!std::isfinite(value) || value < 1) return "1";
  if (value > static_cast<double>(kMaxDropAmount)) return std::to_string(kMaxDropAmount);
  return text;
}

int16_t WireItemAmount(int64_t amount) {
  // For example 40000 becomes 10000, while amounts from 10001 to 32767 pass unchanged.
  if (amount > std::numeric_limits<int16_t>::max()) return static_cast<int16_t>(kMaxItemAmount);
  if (amount < 0) return 0;
  return static_cast<int16_t>(amount);
}

}  // namespace kal
