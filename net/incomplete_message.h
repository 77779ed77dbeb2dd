#pragma once
// Whether the message at the front of some bytes is still arriving, decided without
// parsing it: the declaration's Visit walked over the bytes with a visitor that takes the
// numbers (counts and kinds choose what follows) but copies no text and throws nothing.
// Dispatch asks before it calls a handler, so the message left half-received at the end
// of each read costs a short walk instead of a parse that fails by exception.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/wire.h"

namespace kal {

// Follows a message's fields over the bytes until they run out. Once they have, or once
// the parse would refuse the message, every later field is skipped.
class WireMeasure {
 public:
  WireMeasure(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  template <wire::FixedWidth T>
  void operator()(T& v) {
    if (state_ != State::Reading) return;
    if (Remaining() < wire::Primitive<T>::kSize) return Stop(State::Incomplete);
    v = wire::Primitive<T>::Decode(data_ + pos_);
    pos_ += wire::Primitive<T>::kSize;
  }
  void operator()(std::string&) {
    if (state_ != State::Reading) return;
    const size_t span = wire::CountedStringSpan(data_ + pos_, Remaining(), 1);
    if (span == 0) return Stop(State::Incomplete);
    pos_ += span;
  }

  // The entries of a counted group are walked, not kept. A negative count is refused by
  // the parse before it reads on.
  template <class T, class WalkEntry>
  void List(std::vector<T>& /*items*/, int64_t count, int64_t /*maxCount*/, WalkEntry&& entry) {
    if (state_ != State::Reading) return;
    if (count < 0) return Stop(State::Refused);
    for (int64_t i = 0; i < count && state_ == State::Reading; ++i) {
      T item{};
      entry(item);
    }
  }

  // The parse would refuse the message here (a wrong id); it decides what happens.
  void Refuse() {
    if (state_ == State::Reading) Stop(State::Refused);
  }
  bool Incomplete() const { return state_ == State::Incomplete; }

 private:
  enum class State { Reading, Incomplete, Refused };

  size_t Remaining() const { return size_ - pos_; }
  void Stop(State state) { state_ = state; }

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  State state_ = State::Reading;
};

// True exactly when DecodeMessage<M> over the same bytes would stop for want of bytes.
template <class M>
bool IsIncompleteMessage(const uint8_t* data, size_t size) {
  WireMeasure measure(data, size);
  uint8_t id = 0;
  measure(id);
  if (id != M::kId) measure.Refuse();
  if constexpr (HasSubId<M>) {
    uint8_t sub = 0;
    measure(sub);
    if (sub != M::kSub) measure.Refuse();
  }
  M message{};
  message.Visit(measure);
  return measure.Incomplete();
}

}  // namespace kal
