/*
 * Turns a float item value and an amount into whole buy and sell prices, rounding up for buying
 * and cutting off the fraction for selling.
 */
#include "trade/trade_prices.h"

#include <cmath>

namespace kal {
namespace {

int64_t Saturate(double total, int64_t notANumber) {
  // NaN takes the caller's default, and the clamp keeps the int64 cast defined.
  if (std::isnan(total)) return notANumber;
  if (total >= static_cast<double>(kPriceTooHigh)) return kPriceTooHigh;
  if (total <= -static_cast<double>(kPriceTooHigh)) return -kPriceTooHigh;
  return static_cast<int64_t>(total);
}

}  // namespace

double CleanTradeValue(float value) {
  const double millionths = static_cast<double>(value) * 1000000.0;
  // Four decimals, a tie going to the even digit (the default rounding mode).
  return std::nearbyint(millionths * 10000.0) / 10000.0 / 1000000.0;
}

int64_t BuyPrice(float value, int64_t amount) {
  // Example: value 2.5 and amount 3 give 7.5, so buying costs 8 and selling pays 7.
  return Saturate(std::ceil(CleanTradeValue(value) * static_cast<double>(amount)), kPriceTooHigh);
}

int64_t SellPrice(float value, int64_t amount) {
  return Saturate(std::trunc(CleanTradeValue(value) * static_cast<double>(amount)), 0);
}

}  // namespace kal
