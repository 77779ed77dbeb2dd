#pragma once
// Message declarations. Each message is a struct that names its fields once:
//
//   struct MsgCharacterStep {
//     static constexpr uint8_t kId = 43;
//     int16_t CharIndex{}; uint8_t X{}, Y{};
//     template <class V> void Visit(V& v) { v(CharIndex); v(X); v(Y); }
//   };
//
// The same Visit reads the message (WireReader), writes it (WireWriter), so the client,
// the demo server and the tests all share one layout. Field types pick the primitive:
// uint8_t Byte, bool Boolean, int16_t Integer, int32_t Long, float Single,
// std::string ASCIIString (UTF-8 inside, Windows-1252 on the wire).
// A multiplexed family adds `static constexpr uint8_t kSub` written right after the id.
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/byte_queue.h"

namespace kal {

// A message whose values cannot be accepted (a count or an index out of range).
class BadMessage : public std::runtime_error {
 public:
  explicit BadMessage(const std::string& what, int32_t code = 9)
      : std::runtime_error(what), code_(code) {}
  int32_t Code() const { return code_; }

 private:
  int32_t code_;
};

// Both sides take each field's bytes from net/wire_primitives.h, as the byte queue does.
class WireReader {
 public:
  WireReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  template <wire::FixedWidth T>
  void operator()(T& v) {
    v = wire::Primitive<T>::Decode(Take(wire::Primitive<T>::kSize));
  }
  void operator()(std::string& v) { pos_ += wire::DecodeASCIIString(data_ + pos_, Remaining(), v); }

  // A counted group: `count` read before as a field, then `count` entries, each read by
  // `entry`. Every entry is read, so the message ends where the server ended it; only
  // the first `maxCount` are kept. A negative count leaves the message's end unknown.
  template <class T, class ReadEntry>
  void List(std::vector<T>& items, int64_t count, int64_t maxCount, ReadEntry&& entry) {
    if (count < 0) throw BadMessage("Cantidad negativa");
    items.clear();
    items.reserve(static_cast<size_t>(count < maxCount ? count : maxCount));
    for (int64_t i = 0; i < count; ++i) {
      T item{};
      entry(item);
      if (i < maxCount) items.push_back(std::move(item));
    }
  }

  size_t Position() const { return pos_; }
  size_t Remaining() const { return size_ - pos_; }

 private:
  const uint8_t* Take(size_t n) {
    if (Remaining() < n) throw NotEnoughData();
    const uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

class WireWriter {
 public:
  template <wire::FixedWidth T>
  void operator()(T& v) {
    wire::Append(v, bytes_);
  }
  void operator()(std::string& v) { wire::AppendASCIIString(v, bytes_); }

  // Writes `count` entries: the items given, padded with empty ones.
  template <class T, class WriteEntry>
  void List(std::vector<T>& items, int64_t count, int64_t /*maxCount*/, WriteEntry&& entry) {
    items.resize(static_cast<size_t>(count < 0 ? 0 : count));
    for (T& item : items) entry(item);
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

template <class M>
concept HasSubId = requires { M::kSub; };

// The id (and sub-id) followed by the fields.
template <class M>
std::vector<uint8_t> EncodeMessage(M message) {
  WireWriter w;
  uint8_t id = M::kId;
  w(id);
  if constexpr (HasSubId<M>) {
    uint8_t sub = M::kSub;
    w(sub);
  }
  message.Visit(w);
  return w.Bytes();
}

// Reads a whole message (id included) from the front of `data`. Throws NotEnoughData
// when it is incomplete and BadMessage when a value is unacceptable.
template <class M>
M DecodeMessage(WireReader& r) {
  M message{};
  uint8_t id = 0;
  r(id);
  if (id != M::kId) throw BadMessage("Identificador inesperado");
  if constexpr (HasSubId<M>) {
    uint8_t sub = 0;
    r(sub);
    if (sub != M::kSub) throw BadMessage("Subidentificador inesperado");
  }
  message.Visit(r);
  return message;
}

// Parses the message at the head of the queue and removes exactly its bytes. Nothing is
// removed when it is incomplete (NotEnoughData) or cannot be read whole (BadMessage):
// removing part of a message would leave the stream inside it.
template <class M>
M ReadMessage(clsByteQueue& queue) {
  WireReader r(queue.Data(), static_cast<size_t>(queue.Length()));
  M message = DecodeMessage<M>(r);
  queue.Consume(static_cast<int32_t>(r.Position()));
  return message;
}

}  // namespace kal
