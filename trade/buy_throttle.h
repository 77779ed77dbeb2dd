#pragma once
// The merchant window's buy button takes at most one click per 200 ms. The time of the
// last accepted click outlives every merchant window.
#include <cstdint>

namespace kal {

class BuyThrottle {
 public:
  static constexpr uint32_t kIntervalMs = 200;
  // True (and the time noted) when the click may go on.
  bool Accept(uint32_t now);
  void Reset() { accepted_ = false; }

 private:
  bool accepted_ = false;  // no click accepted yet: the first one always passes
  uint32_t last_ = 0;
};

BuyThrottle& MerchantBuyThrottle();

}  // namespace kal
