#pragma once
// A bare client over a real loopback socket: it says client messages and waits for the
// server's, as the client or a second player would.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <vector>

#include "server_test_support.h"

namespace kal::test {

class LoopbackClient {
 public:
  explicit LoopbackClient(uint16_t port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~LoopbackClient() { close(fd_); }
  bool Connected() const { return connected_; }

  template <class M>
  void Say(M message) {
    const std::vector<uint8_t> bytes = EncodeMessage(std::move(message));
    ASSERT_EQ(send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
  }

  // The first message of type M that `accept` takes, skipping the others; nothing when
  // none comes within a generous deadline or the server closes.
  template <class M, class F>
  std::optional<M> WaitFor(F accept) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      while (auto m = stream_.Next()) {
        if (auto v = As<M>(*m); v && accept(*v)) return v;
      }
      if (!Pump()) return std::nullopt;
    }
    return std::nullopt;
  }
  template <class M>
  std::optional<M> WaitFor() {
    return WaitFor<M>([](const M&) { return true; });
  }
  // The messages that have arrived by now, without waiting.
  std::vector<std::vector<uint8_t>> Drain() {
    Pump(0);
    std::vector<std::vector<uint8_t>> out;
    while (auto m = stream_.Next()) out.push_back(*m);
    return out;
  }
  // True once the server closed the connection.
  bool WaitForClose() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (!Pump()) return true;
    }
    return false;
  }

 private:
  // False at the end of the stream.
  bool Pump(int waitMs = 100) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0) return true;
    uint8_t buffer[4096];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    stream_.Append(std::vector<uint8_t>(buffer, buffer + n));
    return true;
  }
  int fd_ = -1;
  bool connected_ = false;
  MessageStream stream_;
};

}  // namespace kal::test
