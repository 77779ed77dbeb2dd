// Dispatch with the incomplete-message check against dispatch that always calls the
// handler, over every server message cut at every length: the check may only save the
// failed parse, never change what is handled, what stays queued or whether the stream
// is lost.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "net/messages/server_catalogue.h"
#include "net_fixture.h"
#include "support/random_fill.h"

namespace kal::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Every number set to one small value, so that the kinds, sub-types, numbered texts and
// counts the declarations branch on are all reached across values; -1 makes the signed
// counts negative. Texts of a few characters, an accented one among them.
class SmallFill {
 public:
  explicit SmallFill(int value) : value_(value) {}

  template <wire::FixedWidth T>
  void operator()(T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      v = value_ % 2 != 0;
    } else {
      v = static_cast<T>(value_);
    }
  }
  void operator()(std::string& v) {
    v.clear();
    for (int i = 0; i < (value_ & 3); ++i) v += i == 1 ? "\xC3\xB1" : "a";
  }
  template <class T, class FillEntry>
  void List(std::vector<T>& items, int64_t count, int64_t /*maxCount*/, FillEntry&& entry) {
    items.assign(count > 0 ? static_cast<size_t>(count) : 0, T{});
    for (T& item : items) entry(item);
  }

 private:
  int value_;
};

// Cutting at every length costs the square of the size: longer samples add nothing here.
constexpr size_t kLongestSample = 1024;

template <class M>
std::vector<Bytes> Samples() {
  std::vector<Bytes> samples;
  const auto keep = [&](const Bytes& bytes) {
    if (bytes.size() <= kLongestSample) samples.push_back(bytes);
  };
  for (int value = -1; value <= 70; ++value) {
    M message{};
    SmallFill fill(value);
    message.Visit(fill);
    keep(EncodeMessage(message));
  }
  std::mt19937 random(M::kId);
  for (int i = 0; i < 8; ++i) keep(RandomMessage<M>(random));
  return samples;
}

// What dispatch has done so far.
struct Outcome {
  int handled = 0;  // messages read whole by the handler
  int lost = 0;     // the stream given up
  int32_t left = 0;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
  *out << "{handled " << o.handled << ", lost " << o.lost << ", left " << o.left << "}";
}

Outcome& Current() {
  static Outcome outcome;
  return outcome;
}

// Times the handler was entered: with the check, only for a message its read takes or
// refuses.
int& Calls() {
  static int calls = 0;
  return calls;
}

template <class M>
void Record() {
  ++Calls();
  ReadMessage<M>(IncomingQueue());
  ++Current().handled;
}

// The first `cut` bytes arrive, then the rest; the outcome after each arrival.
std::vector<Outcome> Deliver(const Bytes& bytes, size_t cut) {
  IncomingQueue().Clear();
  Current() = {};
  Calls() = 0;
  std::vector<Outcome> after;
  for (const auto& [from, to] : {std::pair{size_t{0}, cut}, std::pair{cut, bytes.size()}}) {
    IncomingQueue().WriteBlock(bytes.data() + from, static_cast<int32_t>(to - from));
    HandleIncomingData();
    Current().left = IncomingQueue().Length();
    after.push_back(Current());
  }
  return after;
}

class IncompleteMessageTest : public NetFixture {};

TEST_F(IncompleteMessageTest, EveryServerMessageCutAnywhereIsDispatchedAsWithoutTheCheck) {
  SetStreamLostAction([] { ++Current().lost; });
  int messages = 0;
  const auto check = [&]<class M>() {
    ++messages;
    const std::vector<Bytes> samples = Samples<M>();
    ASSERT_FALSE(samples.empty()) << static_cast<int>(M::kId);
    for (const Bytes& bytes : samples) {
      for (size_t cut = 1; cut <= bytes.size(); ++cut) {
        RegisterHandler(M::kId, Record<M>);
        const std::vector<Outcome> plain = Deliver(bytes, cut);
        RegisterHandler<M>(Record<M>);
        const std::vector<Outcome> checked = Deliver(bytes, cut);
        const std::string where = "id " + std::to_string(M::kId) + ", " +
                                  std::to_string(bytes.size()) + " bytes cut at " + std::to_string(cut);
        ASSERT_EQ(checked, plain) << where;
        ASSERT_EQ(Calls(), checked.back().handled + checked.back().lost) << where;
      }
    }
    ClearHandlers();
  };
  ForEachMessage(ServerMessagesWithFields{}, check);
  ForEachMessage(ServerMessagesWithoutFields{}, check);
  EXPECT_EQ(messages, 138);
}

}  // namespace
}  // namespace kal::test
