/*
 * Opens one TCP connection, trying each resolved address in turn, then makes the socket
 * non-blocking with Nagle's delay off. Send only queues bytes in out_. Pump writes as much of out_
 * as the socket takes, then reads everything available into in_. NextMessage cuts whole messages
 * off the front of in_. When a recorder is set, it gets each sent buffer and each whole received
 * message, and each successful Open starts a new connection in it.
 */
#include "tools/bots/bot_link.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "net/server_message_length.h"

namespace kal::bots {

BotLink::~BotLink() { Close(); }

bool BotLink::Open(const std::string& host, uint16_t port, std::string& error) {
  // Closing first means a reconnect starts from a fresh socket with both buffers empty.
  Close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int e = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); e != 0) {
    error = ::gai_strerror(e);
    return false;
  }
  // This text is reported only if the lookup yields no usable address; each failed connect
  // overwrites it, so the last failure is the one reported.
  error = "sin direcciones";
  // The loop stops at the first address that connects, because fd_ then stays non-negative.
  for (const addrinfo* a = found; a && fd_ < 0; a = a->ai_next) {
    fd_ = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd_ < 0) continue;
    if (::connect(fd_, a->ai_addr, a->ai_addrlen) != 0) {
      error = std::strerror(errno);
      Close();
    }
  }
  ::freeaddrinfo(found);
  if (fd_ < 0) return false;
  const int one = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  if (recorder_) recorder_->NewConnection();
  return true;
}

void BotLink::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  out_.clear();
  in_.clear();
}

void BotLink::RecordInto(const std::filesystem::path& folder, const std::string& name) {
  recorder_ = std::make_unique<StreamRecorder>(folder, name);
}

void BotLink::Send(const std::vector<uint8_t>& bytes) {
  if (recorder_) recorder_->Sent(bytes);
  out_.insert(out_.end(), bytes.begin(), bytes.end());
}

bool BotLink::Pump(std::string& error) {
  if (fd_ < 0) return false;
  while (!out_.empty()) {
    // MSG_NOSIGNAL makes a peer that has gone away return an error instead of raising SIGPIPE.
    const ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
    if (n > 0) {
      out_.erase(out_.begin(), out_.begin() + n);
      continue;
    }
    // A full socket ends the write loop without error; what is left in out_ waits for the next
    // Pump.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
    error = std::strerror(errno);
    return false;
  }
  uint8_t buffer[16384];
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n > 0) {
      in_.insert(in_.end(), buffer, buffer + n);
      continue;
    }
    // Reading ends successfully only when the socket has nothing more to give; recv returning 0
    // means the server closed.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    error = n == 0 ? "el servidor cerró la conexión" : std::strerror(errno);
    return false;
  }
}

std::optional<std::vector<uint8_t>> BotLink::NextMessage() {
  // No length means in_ holds only part of a message, and its bytes wait for more input.
  const std::optional<size_t> length = ServerMessageLength(in_.data(), in_.size());
  if (!length) return std::nullopt;
  std::vector<uint8_t> message(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(*length));
  in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(*length));
  if (recorder_) recorder_->Received(message);
  return message;
}

}  // namespace kal::bots
