#pragma once
// A server message with random values in every field, for tests that pour many valid but
// unlikely messages into the client.
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "net/wire.h"

namespace kal::test {

// Numbers anywhere in their range, Booleans of any byte, Singles of any bits, texts of up
// to 40 printable characters (accented ones and the list separator among them). A list is
// as long as its count says, its first three entries random and the rest empty.
class RandomFill {
 public:
  explicit RandomFill(std::mt19937& random) : random_(random) {}

  template <wire::FixedWidth T>
  void operator()(T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      v = random_() % 2 == 0;
    } else if constexpr (std::is_floating_point_v<T>) {
      const uint32_t bits = random_();
      std::memcpy(&v, &bits, sizeof v);
    } else {
      v = static_cast<T>(random_());
    }
  }
  void operator()(std::string& v) {
    static const char* const kPieces[] = {"a", "Z", "7", " ", "-", "%s", "\xC3\xB1", "\xC3\x89", "", ","};
    v.clear();
    const unsigned length = random_() % 41;
    for (unsigned i = 0; i < length; ++i) {
      const unsigned piece = random_() % 10;
      if (piece == 8) {
        v.push_back('\0');  // the list separator
      } else {
        v += kPieces[piece];
      }
    }
  }
  template <class T, class FillEntry>
  void List(std::vector<T>& items, int64_t count, int64_t /*maxCount*/, FillEntry&& entry) {
    items.assign(count > 3 ? 3 : (count > 0 ? static_cast<size_t>(count) : 0), T{});
    for (T& item : items) entry(item);
  }

 private:
  std::mt19937& random_;
};

template <class M>
std::vector<uint8_t> RandomMessage(std::mt19937& random) {
  M message{};
  RandomFill fill(random);
  message.Visit(fill);
  return EncodeMessage(message);
}

}  // namespace kal::test
