#pragma once
// A loopback TCP peer for tests: it listens on 127.0.0.1 at a free port, sends exactly the
// bytes a test gives it and records every byte it receives. It runs on the test's thread;
// each wait has a generous deadline so that a broken client fails the test instead of
// hanging it.
#include <cstdint>
#include <functional>
#include <vector>

namespace kal::test {

class ScriptedPeer {
 public:
  ScriptedPeer();
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  uint16_t Port() const { return port_; }

  // Takes the next connection (closing the current one); false when none came.
  bool Accept(int timeoutMs = 5000);
  bool HasConnection() const { return conn_ >= 0; }

  // Sends all bytes now, as one write.
  void Send(const std::vector<uint8_t>& bytes);
  // Sends what the connection takes now without waiting, for streams larger than the
  // socket buffers that the test's own thread must keep draining; returns how many bytes
  // went, 0 once the connection is gone.
  size_t SendSome(const uint8_t* bytes, size_t size);

  // Everything received on the current connection so far (waits for nothing).
  const std::vector<uint8_t>& Received();
  // Waits until at least `count` bytes were received on the current connection.
  bool ReceiveAtLeast(size_t count, int timeoutMs = 5000);
  // Waits until the client closed the current connection.
  bool WaitForClientClose(int timeoutMs = 5000);

  // Closes the current connection from this side.
  void CloseConnection();
  // Breaks the current connection with a reset instead of an orderly close.
  void AbortConnection();

 private:
  // Reads what is there, waiting up to `timeoutMs` for the first byte; false at the end
  // of the stream.
  bool Pump(int timeoutMs);

  int listener_ = -1;
  int conn_ = -1;
  bool peerClosed_ = false;
  uint16_t port_ = 0;
  std::vector<uint8_t> received_;
};

// Calls `step` (a main-loop pass, say) until `done` holds or about five seconds passed.
bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
               int timeoutMs = 5000);

}  // namespace kal::test
