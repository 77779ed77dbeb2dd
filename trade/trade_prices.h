#pragma once
// Whole prices of a number of units of an item, as the merchant window shows and checks
// them. The item's value is a 32-bit float from the server: it is first cleaned of float
// noise (value x 1,000,000 kept to four decimals, divided back).
#include <cstdint>

namespace kal {

// Saturation for totals no purse can hold (and for values that are not numbers when
// buying): a buy at this price never passes a gold check.
inline constexpr int64_t kPriceTooHigh = int64_t{1} << 62;

double CleanTradeValue(float value);
// The ceiling of the cleaned total: an exact total is its own price.
int64_t BuyPrice(float value, int64_t amount);
// The cleaned total with its fraction cut off.
int64_t SellPrice(float value, int64_t amount);

}  // namespace kal
