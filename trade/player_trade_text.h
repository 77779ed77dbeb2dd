#pragma once
// The boxes of the player-trade window: what the amount box and the chat box keep, the
// amount a box's digits stand for, and the lines the window prints about an offer.
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

inline constexpr size_t kTradeChatMaxChars = 160;

// txtAgregar: digits, backspace (8), the code 46 and the arrow codes 37..40 pass a key press.
bool TradeAmountKeyAccepts(char32_t c);
// Every change keeps only the digits "0" to "9".
std::string TradeAmountDigits(std::string_view text);
// The amount the digits stand for (other characters skipped), saturated at the largest
// amount a request can carry: any number of digits, never an overflow.
int32_t TradeAmount(std::string_view digits);

// SendTxt: a typed character below 32 or above 250 (Windows-1252) is dropped, backspace
// excepted; a change keeps only the characters of codes 32..250.
bool TradeChatKeyAccepts(char32_t c);
std::string TradeChatText(std::string_view utf8);

// The console lines of an add or a removal. Gold lines put "moneda" in the plural unless
// the amount is exactly 1.
std::string GoldAddedLine(int64_t amount);
std::string GoldRemovedLine(int64_t amount);
std::string ItemAddedLine(int64_t amount, std::string_view name);
std::string ItemRemovedLine(int64_t amount, std::string_view name);

}  // namespace kal
