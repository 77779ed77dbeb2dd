/*
 * Keeps one static throttle for the merchant's buy click. Because now - last_ is unsigned, the gap
 * is still measured right when the tick counter wraps round.
 */
#include "trade/buy_throttle.h"

namespace kal {

bool BuyThrottle::Accept(uint32_t now) {
  // Example: last_ 1000, now 1150 gives 150 < 200, so the click is refused.
  if (accepted_ && now - last_ < kIntervalMs) return false;
  accepted_ = true;
  last_ = now;
  return true;
}

BuyThrottle& MerchantBuyThrottle() {
  static BuyThrottle throttle;
  return throttle;
}

}  // namespace kal
