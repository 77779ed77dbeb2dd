// Prices, the amount boxes' filters and clamps, the 16-bit item amounts and the buy throttle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "trade/amount_text.h"
#include "trade/buy_throttle.h"
#include "trade/trade_prices.h"

namespace kal {
namespace {

// BuyPrice rounds the total up and SellPrice truncates the cleaned total. For three units at 2.7,
// 8.1 gives a buy of 9 and a sell of 8; for three at 0.5, 1.5 gives 2 and 1. Totals beyond any
// purse saturate at kPriceTooHigh, while NaN gives kPriceTooHigh to buy and 0 to sell.
TEST(TradePrices, BuyIsTheCeilingAndSellTheTruncatedCleanTotal) {
  struct Case {
    const char* what;
    float value;
    int64_t amount;
    int64_t buy, sell;
  } cases[] = {
      {"an exact total is its own price", 3.0f, 1, 3, 3},
      {"an exact even total", 2.0f, 1, 2, 2},
      {"a fraction rounds the buy up", 2.3f, 1, 3, 2},
      {"three units of 2.7", 2.7f, 3, 9, 8},
      {"half a coin each", 0.5f, 3, 2, 1},
      {"nothing bought", 7.0f, 0, 0, 0},
      {"a total beyond 32 bits stays exact in 64", 1000000.0f, 10000, 10000000000, 10000000000},
      {"a total beyond any purse saturates", 3.0e38f, 10000, kPriceTooHigh, kPriceTooHigh},
      {"an infinite value saturates", std::numeric_limits<float>::infinity(), 1, kPriceTooHigh, kPriceTooHigh},
      {"a value that is no number is never affordable and sells for nothing",
       std::numeric_limits<float>::quiet_NaN(), 1, kPriceTooHigh, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuyPrice(c.value, c.amount), c.buy) << c.what;
    EXPECT_EQ(SellPrice(c.value, c.amount), c.sell) << c.what;
  }
}

TEST(TradePrices, CleaningKeepsFourDecimalsOfTheMillionfoldValue) {
  EXPECT_DOUBLE_EQ(CleanTradeValue(2.0f), 2.0);
  // 2.7f is 2.70000004768...: a millionfold 2700000.0477 is kept.
  EXPECT_NEAR(CleanTradeValue(2.7f), 2.7000000477, 1e-12);
}

// Besides the digits, only codes 8 and 6 are typed; letters, signs, space, ñ and 13 are refused.
TEST(AmountBoxes, OnlyDigitsBackspaceAndCodeSixAreTyped) {
  for (char32_t c : {U'0', U'5', U'9', char32_t{8}, char32_t{6}}) EXPECT_TRUE(AmountBoxAccepts(c)) << int(c);
  for (char32_t c : {U'a', U'-', U'.', U' ', U'\u00F1', char32_t{13}}) EXPECT_FALSE(AmountBoxAccepts(c)) << int(c);
}

// ClampItemAmountText keeps the text within 1..10000 and ClampDropAmountText within 1..100000, and
// empty or non-numeric text becomes "1". Text that is already in range is returned as typed, so
// "5abc" stays because it evaluates to 5.
TEST(AmountBoxes, EachBoxClampsOnEveryChange) {
  struct Case {
    std::string (*clamp)(std::string);
    const char* typed;
    const char* shown;
  } cases[] = {
      {ClampItemAmountText, "25000", "10000"},
      {ClampItemAmountText, "10000", "10000"},
      {ClampItemAmountText, "", "1"},
      {ClampItemAmountText, "0", "1"},
      {ClampItemAmountText, "42", "42"},
      {ClampItemAmountText, "99999999999999999999999", "10000"},
      {ClampGoldAmountText, "", "1"},
      {ClampGoldAmountText, "9999999", "9999999"},
      {ClampDropAmountText, "", "1"},
      {ClampDropAmountText, "abc", "1"},
      {ClampDropAmountText, "100001", "100000"},
      {ClampDropAmountText, "5abc", "5abc"},  // evaluates to 5: left as typed
      {ClampDropAmountText, "-3", "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.clamp(c.typed), c.shown) << c.typed;
}

// TextAmount trims spaces and rounds halves to the even amount, so 2.5 gives 2 and 3.5 gives 4.
// "12ab" still yields 12, yet IsNumberText rejects it.
TEST(AmountBoxes, TextAmountAndNumberText) {
  struct Case {
    const char* text;
    int64_t amount;
    bool number;
  } cases[] = {
      {"12", 12, true}, {" 7 ", 7, true}, {"12ab", 12, false}, {"", 0, false},
      {"2.5", 2, true},  // a tie goes to the even amount
      {"3.5", 4, true}, {"abc", 0, false}, {"-4", -4, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextAmount(c.text), c.amount) << c.text;
    EXPECT_EQ(IsNumberText(c.text), c.number) << c.text;
  }
}

// An amount too large for 16 bits goes on the wire as 10000 instead of wrapping, and negative
// amounts go as 0.
TEST(AmountBoxes, ItemAmountsNeverTravelWrapped) {
  struct Case {
    int64_t amount;
    int16_t sent;
  } cases[] = {{1, 1}, {32767, 32767}, {32768, 10000}, {100000, 10000}, {-5, 0}};
  for (const Case& c : cases) EXPECT_EQ(WireItemAmount(c.amount), c.sent) << c.amount;
}

// The 200 ms gap is measured on the unsigned tick count, so it survives wraparound. From
// 0xFFFFFFF0, 0x10 is only 32 ms later and is refused, while 0xC8 is 216 ms later and passes. The
// first click passes with no earlier one to compare against.
TEST(BuyThrottleTest, OneClickPer200Milliseconds) {
  BuyThrottle throttle;
  struct Step {
    uint32_t now;
    bool accepted;
  } steps[] = {
      {100, true},   // the first click passes whatever the clock says
      {299, false},  // 199 ms later
      {300, true},   // 200 ms after the last accepted one
      {450, false},
      {500, true},
      {0xFFFFFFF0u, true},
      {0x00000010u, false},  // 32 ms later, across the wrap of the tick count
      {0x000000C8u, true},
  };
  for (const Step& s : steps) EXPECT_EQ(throttle.Accept(s.now), s.accepted) << s.now;
}

}  // namespace
}  // namespace kal
