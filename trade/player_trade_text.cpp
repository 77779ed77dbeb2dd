/*
 * Filters and reads the amount and chat boxes of the player-trade window, and builds its Spanish
 * console lines about added and removed offers. Key filters and whole-change filters follow the
 * same rules, so pasted text is cleaned like typed text.
 */
#include "trade/player_trade_text.h"

#include <limits>

#include "core/text_encoding.h"

namespace kal {
namespace {

constexpr int64_t kMaxRequestAmount = std::numeric_limits<int32_t>::max();

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Only exactly 1 is singular; 0 reads "monedas".
std::string Coins(int64_t amount) { return amount == 1 ? " moneda" : " monedas"; }

}  // namespace

bool TradeAmountKeyAccepts(char32_t c) { return IsDigit(c) || c == 8 || c == 46 || (c >= 37 && c <= 40); }

std::string TradeAmountDigits(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

int32_t TradeAmount(std::string_view digits) {
  int64_t value = 0;
  for (const char c : digits) {
    // Non-digits are skipped rather than ending the number, so "1a2" reads 12.
    if (c < '0' || c > '9') continue;
    value = value * 10 + (c - '0');
    // Checking after each digit keeps value below 2^31 x 10, far inside int64; "99999999999" stops
    // at 2147483647 on its tenth digit.
    if (value >= kMaxRequestAmount) return static_cast<int32_t>(kMaxRequestAmount);
  }
  return static_cast<int32_t>(value);
}

bool TradeChatKeyAccepts(char32_t c) {
  if (c == 8) return true;
  const int code = Cp1252Code(c);
  return code >= 32 && code <= 250;
}

std::string TradeChatText(std::string_view utf8) {
  std::u32string kept;
  for (const char32_t c : Utf8ToCodePoints(utf8)) {
    const int code = Cp1252Code(c);
    // This is the same range as the key filter, so a pasted line loses what typing could not
    // enter.
    if (code >= 32 && code <= 250) kept += c;
  }
  return CodePointsToUtf8(kept);
}

std::string GoldAddedLine(int64_t amount) {
  return "¡Agregaste " + std::to_string(amount) + Coins(amount) + " de oro a tu oferta!!";
}

std::string GoldRemovedLine(int64_t amount) {
  return "¡¡Quitaste " + std::to_string(amount) + Coins(amount) + " de oro de tu oferta!!";
}

std::string ItemAddedLine(int64_t amount, std::string_view name) {
  return "¡Agregaste " + std::to_string(amount) + " " + std::string(name) + " a tu oferta!!";
}

std::string ItemRemovedLine(int64_t amount, std::string_view name) {
  return "¡¡Quitaste " + std::to_string(amount) + " " + std::string(name) + " de tu oferta!!";
}

}  // namespace kal
