/*
 * Implements the scripted peer on blocking POSIX sockets, with poll used for every wait. The
 * constructor binds a loopback listener on a port the kernel picks. Accept swaps in one client
 * connection at a time, and sending and receiving work on that single descriptor. Pump is the only
 * reader: Received, ReceiveAtLeast and WaitForClientClose all loop over it, and it latches
 * peerClosed_ once the stream ends. CloseConnection resets the descriptor, the closed flag and the
 * recorded bytes together, so each accepted connection starts with an empty record.
 */
#include "support/scripted_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace kal::test {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 so that poll gets a zero timeout, which returns at once, rather than a negative
// one, which would wait without limit.
int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// True only when poll reports the descriptor ready. A timeout (0) and a poll error (-1) both give
// false. End of stream also counts as readable, and Pump tells the two apart.
bool WaitReadable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, timeoutMs) == 1;
}

}  // namespace

ScriptedPeer::ScriptedPeer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // Port 0 in the zeroed address lets the kernel choose a free port, and getsockname reads back
  // which one it chose. Any failure throws, so a constructed peer is always listening.
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener_, 4) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("scripted peer: cannot listen on the loopback interface");
  }
  port_ = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
  CloseConnection();
  if (listener_ >= 0) ::close(listener_);
}

bool ScriptedPeer::Accept(int timeoutMs) {
  // Closing first also clears the previous connection's record and closed flag.
  CloseConnection();
  if (!WaitReadable(listener_, timeoutMs)) return false;
  conn_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (conn_ < 0) return false;
  // TCP_NODELAY sends small writes at once instead of holding them back, so a test's message
  // reaches the client without delay.
  const int one = 1;
  ::setsockopt(conn_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return true;
}

void ScriptedPeer::Send(const std::vector<uint8_t>& bytes) {
  size_t sent = 0;
  // send may take only part of the buffer, so the loop sends the rest. MSG_NOSIGNAL turns a write
  // to a closed connection into an error instead of SIGPIPE, and that error throws.
  while (conn_ >= 0 && sent < bytes.size()) {
    const ssize_t n = ::send(conn_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) throw std::runtime_error("scripted peer: send failed");
    sent += static_cast<size_t>(n);
  }
}

size_t ScriptedPeer::SendSome(const uint8_t* bytes, size_t size) {
  if (conn_ < 0 || size == 0) return 0;
  // MSG_DONTWAIT returns at once when the socket buffer is full. Would-block and a broken
  // connection both count as 0 bytes sent, so the caller simply retries on its next pass.
  const ssize_t n = ::send(conn_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
  return n > 0 ? static_cast<size_t>(n) : 0;
}

bool ScriptedPeer::Pump(int timeoutMs) {
  if (conn_ < 0 || peerClosed_) return false;
  // No data within the timeout is not the end of the stream, so the result is still true.
  if (!WaitReadable(conn_, timeoutMs)) return true;
  uint8_t buffer[4096];
  const ssize_t n = ::recv(conn_, buffer, sizeof buffer, MSG_DONTWAIT);
  // 0 is the client's orderly close; any error is treated the same way. Once latched, Pump returns
  // false until CloseConnection clears the flag.
  if (n <= 0) {
    peerClosed_ = true;
    return false;
  }
  received_.insert(received_.end(), buffer, buffer + n);
  return true;
}

const std::vector<uint8_t>& ScriptedPeer::Received() {
  // Drains without waiting: it keeps pumping while more bytes are already readable. It stops at
  // end of stream, or once the socket is empty.
  while (Pump(0) && WaitReadable(conn_, 0)) {
  }
  return received_;
}

bool ScriptedPeer::ReceiveAtLeast(size_t count, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (received_.size() < count) {
    // Stops at end of stream or at the deadline. A 4096-byte chunk can overshoot `count`, hence
    // the >= below.
    if (!Pump(RemainingMs(deadline)) || RemainingMs(deadline) == 0) break;
  }
  return received_.size() >= count;
}

bool ScriptedPeer::WaitForClientClose(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!peerClosed_ && conn_ >= 0) {
    // Bytes that arrive in the meantime are recorded too. Only end of stream sets peerClosed_.
    if (!Pump(RemainingMs(deadline))) break;
    if (RemainingMs(deadline) == 0) break;
  }
  return peerClosed_;
}

void ScriptedPeer::CloseConnection() {
  if (conn_ >= 0) ::close(conn_);
  conn_ = -1;
  peerClosed_ = false;
  received_.clear();
}

void ScriptedPeer::AbortConnection() {
  if (conn_ >= 0) {
    // Lingering with a zero timeout makes close drop unsent data and send a reset instead of an
    // orderly FIN.
    const linger reset{1, 0};
    ::setsockopt(conn_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  }
  CloseConnection();
}

bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
               int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  // done is checked before each step, so a condition that already holds returns at once without a
  // step. The deadline is checked only between steps, so a slow step can overrun it. The 1 ms
  // sleep keeps the loop from spinning.
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace kal::test
