#pragma once
// What the code under test queued for the server.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/connection_socket.h"
#include "net/queues.h"
#include "net/socket.h"

namespace kal::test {

// A connected socket that keeps whatever is flushed to it.
class RecordingSocket final : public IGameSocket {
 public:
  std::vector<uint8_t> written;
  void SetHost(std::string) override {}
  void SetPort(uint16_t) override {}
  void Connect() override {}
  bool IsConnected() const override { return true; }
  bool IsWritable() override { return true; }
  bool IsClosed() const override { return false; }
  int32_t Read(uint8_t*, int32_t) override { return 0; }
  int32_t Write(const uint8_t* bytes, int32_t length) override {
    written.insert(written.end(), bytes, bytes + length);
    return length;
  }
  void Disconnect() override {}
  void Reset() override {}
  void Poll() override {}
};

// Installs a recording game socket the first time it is asked for.
inline RecordingSocket& Recorder() {
  static RecordingSocket* socket = [] {
    auto owned = std::make_unique<RecordingSocket>();
    RecordingSocket* raw = owned.get();
    SocketStartup(std::move(owned), nullptr);
    return raw;
  }();
  return *socket;
}

inline std::vector<uint8_t> QueuedBytes() {
  clsByteQueue& q = OutgoingQueue();
  return std::vector<uint8_t>(q.Data(), q.Data() + q.Length());
}

// Runs `action` on an empty OutgoingQueue and returns what it sent and queued, in order.
inline std::vector<uint8_t> Captured(const std::function<void()>& action) {
  RecordingSocket& socket = Recorder();
  socket.written.clear();
  OutgoingQueue().Clear();
  action();
  std::vector<uint8_t> bytes = socket.written;
  const std::vector<uint8_t> queued = QueuedBytes();
  bytes.insert(bytes.end(), queued.begin(), queued.end());
  socket.written.clear();
  OutgoingQueue().Clear();
  return bytes;
}

// Runs `action` and tells whether it sent at once (flushed) anything.
inline bool Flushed(const std::function<void()>& action) {
  RecordingSocket& socket = Recorder();
  socket.written.clear();
  OutgoingQueue().Clear();
  action();
  const bool flushed = !socket.written.empty();
  socket.written.clear();
  OutgoingQueue().Clear();
  return flushed;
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
