/*
 * Numeric command arguments are parsed digit by digit against the range of their NumberKind. The
 * IP and dash helpers build on that parser or on plain string_view searches.
 */
#include "protocol/argument_checks.h"

namespace kal {
namespace {

// Inclusive bounds for each kind; a kind not listed gets the empty range {0, -1}, which every
// value fails.
std::pair<int64_t, int64_t> RangeOf(NumberKind kind) {
  switch (kind) {
    case NumberKind::Byte:
      return {0, 255};
    case NumberKind::Integer:
      return {-32768, 32767};
    case NumberKind::Long:
      return {-2147483648LL, 2147483647LL};
    case NumberKind::Trigger:
      return {0, 6};
  }
  return {0, -1};
}

}  // namespace

std::optional<int64_t> ParseNumberArg(std::string_view text, NumberKind kind) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // A lone sign, like an empty text, is not a number.
  if (text.empty()) return std::nullopt;
  const auto [low, high] = RangeOf(kind);
  int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // The limit high + 1 lets the most negative value through: "-32768" as Integer reaches 32768,
    // passes here, becomes -32768 and is in range. A magnitude past high + 1 is out of range with
    // either sign.
    if (magnitude > high + 1) return std::nullopt;  // beyond every range; stops overflow
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < low || value > high) return std::nullopt;
  return value;
}

bool IsNumberArg(std::string_view text, NumberKind kind) {
  return ParseNumberArg(text, kind).has_value();
}

std::optional<std::array<uint8_t, 4>> IpToBytes(std::string_view text) {
  std::array<uint8_t, 4> bytes{};
  for (size_t part = 0; part < bytes.size(); ++part) {
    const size_t dot = text.find('.');
    const bool last = part + 1 == bytes.size();
    // Parts one to three must end at a dot and the fourth must not, so "1.2.3" and "1.2.3.4.5"
    // both fail; an empty part fails inside ParseNumberArg.
    if (last != (dot == std::string_view::npos)) return std::nullopt;
    const auto value = ParseNumberArg(text.substr(0, dot), NumberKind::Byte);
    if (!value) return std::nullopt;
    bytes[part] = static_cast<uint8_t>(*value);
    if (!last) text.remove_prefix(dot + 1);
  }
  return bytes;
}

bool IsIpArg(std::string_view text) { return IpToBytes(text).has_value(); }

std::pair<std::string, std::string> SplitAtFirstDash(std::string_view text) {
  const size_t dash = text.find('-');
  // "a-b-c" splits into "a" and "b-c".
  if (dash == std::string_view::npos) return {std::string(), std::string(text)};
  return {std::string(text.substr(0, dash)), std::string(text.substr(dash + 1))};
}

}  // namespace kal
