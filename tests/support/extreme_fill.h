#pragma once
// A server message with every field at one of its extremes, for tests that check the
// client survives whatever a declaration allows.
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "net/wire.h"

namespace kal::test {

enum class Extreme { Highest, Lowest };

// Fills a message with the extreme value of each field: numbers at their highest or lowest,
// Singles at infinity or not-a-number, texts at the longest a count allows (full of the list
// separator and of format directives) or empty. A list is as long as its count says, its
// first entry extreme and the rest empty.
class ExtremeFill {
 public:
  explicit ExtremeFill(Extreme extreme) : extreme_(extreme) {}

  template <wire::FixedWidth T>
  void operator()(T& v) {
    const bool highest = extreme_ == Extreme::Highest;
    if constexpr (std::is_floating_point_v<T>) {
      v = highest ? std::numeric_limits<T>::infinity() : std::numeric_limits<T>::quiet_NaN();
    } else {
      v = highest ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    }
  }
  void operator()(std::string& v) {
    if (extreme_ == Extreme::Lowest) return v.clear();
    static const std::string longest = [] {
      const std::string piece = std::string("\xC3\xBF%s%n") + '\0' + "-|,";  // 9 characters
      std::string text;
      for (int i = 0; i < 32767 / 9; ++i) text += piece;
      return text + std::string(32767 % 9, 'x');
    }();
    v = longest;
  }
  template <class T, class FillEntry>
  void List(std::vector<T>& items, int64_t count, int64_t /*maxCount*/, FillEntry&& entry) {
    items.assign(count > 0 ? 1 : 0, T{});
    for (T& item : items) entry(item);
  }

 private:
  Extreme extreme_;
};

template <class M>
std::vector<uint8_t> ExtremeMessage(Extreme extreme) {
  M message{};
  ExtremeFill fill(extreme);
  message.Visit(fill);
  return EncodeMessage(message);
}

}  // namespace kal::test
