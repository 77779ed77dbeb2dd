#pragma once
// What the code under test queued for the server.
#include <cstdint>
#include <functional>
#include <vector>

#include "net/queues.h"

namespace kal::test {

inline std::vector<uint8_t> QueuedBytes() {
  clsByteQueue& q = OutgoingQueue();
  return std::vector<uint8_t>(q.Data(), q.Data() + q.Length());
}

// Runs `action` on an empty OutgoingQueue and returns what it queued.
inline std::vector<uint8_t> Captured(const std::function<void()>& action) {
  OutgoingQueue().Clear();
  action();
  std::vector<uint8_t> bytes = QueuedBytes();
  OutgoingQueue().Clear();
  return bytes;
}

using Bytes = std::vector<uint8_t>;

// Little-endian helpers for expected byte lists.
inline void Add(Bytes& b, std::initializer_list<uint8_t> more) { b.insert(b.end(), more); }
inline void AddInteger(Bytes& b, int16_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
inline void AddLong(Bytes& b, int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}
// An ASCIIString of raw Windows-1252 bytes.
inline void AddString(Bytes& b, std::string_view cp1252) {
  AddInteger(b, static_cast<int16_t>(cp1252.size()));
  b.insert(b.end(), cp1252.begin(), cp1252.end());
}

// Builds an expected byte list: B(92, 12).S("YO").I(1).L(5)...
struct B {
  Bytes bytes;
  B(std::initializer_list<uint8_t> first) { Add(bytes, first); }
  B& U(std::initializer_list<uint8_t> more) { Add(bytes, more); return *this; }
  B& I(int16_t v) { AddInteger(bytes, v); return *this; }
  B& L(int32_t v) { AddLong(bytes, v); return *this; }
  B& S(std::string_view cp1252) { AddString(bytes, cp1252); return *this; }
  operator Bytes() const { return bytes; }
};

}  // namespace kal::test
