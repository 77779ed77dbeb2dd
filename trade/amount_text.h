#pragma once
// The amount boxes of the merchant, bank and amount windows: which characters they take,
// the clamps applied on every change, and the amount a text stands for.
#include <cstdint>
#include <string>
#include <string_view>

namespace kal {

inline constexpr int64_t kMaxItemAmount = 10000;   // merchant and bank item boxes
inline constexpr int64_t kMaxDropAmount = 100000;  // the amount window
inline constexpr size_t kBankAmountChars = 5;
inline constexpr size_t kBankGoldChars = 7;

// Digits, backspace (8) and the character code 6; any other typed character is dropped.
bool AmountBoxAccepts(char32_t c);

// The number at the start of the text, as the boxes evaluate it ("12ab" is 12, "" is 0).
double LeadingNumber(std::string_view text);
// The whole text is one number (blanks around it allowed).
bool IsNumberText(std::string_view text);
// The amount a box's text stands for: its leading number rounded, a tie to the even one.
int64_t TextAmount(std::string_view text);

// Each returns the text the box shows after a change.
std::string ClampItemAmountText(std::string text);  // below 1: "1"; above 10000: "10000"
std::string ClampGoldAmountText(std::string text);  // below 1: "1"
std::string ClampDropAmountText(std::string text);  // below 1 or not a number: "1"; above 100000: "100000"

// Item amounts travel as 16-bit integers: an amount beyond that range is sent as the
// largest stack (10000), never wrapped; a negative one as 0.
int16_t WireItemAmount(int64_t amount);

}  // namespace kal
