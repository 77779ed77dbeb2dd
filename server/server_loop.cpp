/*
 * Runs the server's single-threaded network loop, polling a non-blocking listening socket and
 * non-blocking client sockets together. Each client is keyed by an increasing id, which the game
 * also uses. Each round accepts new clients, feeds received bytes to the game and ticks the game.
 * It then moves the game's output for each id into that peer's queue and sends as much as the
 * socket takes. A peer is closed when it disconnects or reading fails, when its queue passes 256
 * KiB, or when the game wants it closed and its queue has drained.
 */
#include "server/server_loop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include "server/server_log.h"
#include <stdexcept>

#include "core/clock.h"

namespace kal::server {

namespace {

constexpr size_t kMaxQueuedOutput = 256 * 1024;  // a client that reads nothing is dropped

// Without O_NONBLOCK on the listener, the accept loop would block instead of ending once no
// connection is pending.
void NonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

// Bytes left unread at close make the kernel reset the connection, and a reset throws away
// what the client has not yet received (a refusal, the last state at shutdown): they are
// read and dropped first, so the close is an orderly end. Bounded, against a flood.
void CloseAfterDiscardingUnread(int fd) {
  uint8_t buffer[4096];
  for (int reads = 0; reads < 64 && recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0; ++reads) {
  }
  close(fd);
}

}  // namespace

ServerLoop::ServerLoop(GameServer& game, const std::string& address, uint16_t port) : game_(game) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
  const int one = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  if (inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) {
    close(listener_);
    throw std::runtime_error("dirección inválida: " + address);
  }
  if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 16) != 0) {
    const std::string error = std::strerror(errno);
    close(listener_);
    throw std::runtime_error("no se puede escuchar en " + address + ":" + std::to_string(port) + ": " + error);
  }
  NonBlocking(listener_);
  socklen_t length = sizeof addr;
  // Read back so that port 0 reports the port the kernel chose.
  getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length);
  port_ = ntohs(addr.sin_port);
}

ServerLoop::~ServerLoop() {
  CloseAll();
  if (listener_ >= 0) close(listener_);
}

void ServerLoop::Run(const std::atomic<bool>& stop, int tickMs) {
  while (!stop.load()) RunOnce(tickMs);
}

void ServerLoop::RunOnce(int timeoutMs) {
  // Index 0 is the listener; ids runs parallel to fds so each result maps back to its peer, and
  // the 0 placeholder never names a peer because ids start at 1.
  std::vector<pollfd> fds{{listener_, POLLIN, 0}};
  std::vector<int> ids{0};
  for (auto& [id, p] : peers_) {
    // POLLOUT is asked for only with output queued; otherwise a writable socket would wake poll at
    // once every round.
    fds.push_back({p.Fd, short(POLLIN | (p.Out.empty() ? 0 : POLLOUT)), 0});
    ids.push_back(id);
  }
  // A failed poll is logged and the round goes on; revents stay 0, so nothing is accepted or read.
  if (poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) {
    ServerLog() << "poll: " << std::strerror(errno) << "\n";
  }
  if (fds[0].revents & POLLIN) Accept();
  for (size_t i = 1; i < fds.size(); ++i) {
    auto it = peers_.find(ids[i]);
    if (it == peers_.end()) continue;
    if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) ReadFrom(ids[i], it->second);
  }
  // The game ticks every round, with or without events, so its timers advance at least every
  // timeoutMs.
  game_.Tick(GetTickCount());
  // Closes are collected first because ClosePeer erases from peers_, which would invalidate this
  // loop's iterator.
  std::vector<int> closing;
  for (auto& [id, p] : peers_) {
    std::vector<uint8_t> out = game_.TakeOutput(id);
    p.Out.insert(p.Out.end(), out.begin(), out.end());
    Flush(id, p);
    if (p.Out.size() > kMaxQueuedOutput) {
      closing.push_back(id);
    } else if (game_.WantsClose(id) && p.Out.empty()) {
      closing.push_back(id);
    }
  }
  for (int id : closing) ClosePeer(id);
}

void ServerLoop::Accept() {
  for (;;) {
    sockaddr_in addr{};
    socklen_t length = sizeof addr;
    const int fd = accept4(listener_, reinterpret_cast<sockaddr*>(&addr), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    char text[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
    // An id is used up even for a refused connection; ids only grow.
    const int id = nextId_++;
    if (!game_.Open(id, text, GetTickCount())) {
      ServerLog() << "conexión rechazada de " << text << ": servidor lleno\n";
      close(fd);
      continue;
    }
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    peers_[id] = Peer{fd, {}};
  }
}

void ServerLoop::ReadFrom(int id, Peer& p) {
  uint8_t buffer[4096];
  for (;;) {
    const ssize_t n = recv(p.Fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      game_.Receive(id, std::span<const uint8_t>(buffer, size_t(n)), GetTickCount());
      if (game_.WantsClose(id)) return;  // no more reading from a client being dropped
      continue;
    }
    // No more data for now; the rest waits for the next poll.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n < 0 && errno == EINTR) continue;
    // n == 0 means the client closed the connection; any other error also ends the peer.
    ClosePeer(id);  // closed by the client or broken
    return;
  }
}

void ServerLoop::Flush(int id, Peer& p) {
  (void)id;
  while (!p.Out.empty()) {
    const ssize_t n = send(p.Fd, p.Out.data(), p.Out.size(), MSG_NOSIGNAL);
    if (n > 0) {
      // A partial send leaves the unsent tail at the front for the next round.
      p.Out.erase(p.Out.begin(), p.Out.begin() + n);
    } else {
      if (n < 0 && errno == EINTR) continue;
      // On a hard error the queue is dropped; the peer stays until a read ends it or the game asks
      // to close it.
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) p.Out.clear();
      return;
    }
  }
}

void ServerLoop::ClosePeer(int id) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  CloseAfterDiscardingUnread(it->second.Fd);
  peers_.erase(it);
  // The game hears of the close only after the peer has left the map, so the connection is never
  // polled again.
  game_.Close(id);
}

void ServerLoop::CloseAll() {
  std::vector<int> ids;
  for (auto& [id, p] : peers_) {
    // Output still held by the game is queued and flushed once before closing; whatever the socket
    // does not take is lost.
    std::vector<uint8_t> out = game_.TakeOutput(id);
    p.Out.insert(p.Out.end(), out.begin(), out.end());
    Flush(id, p);
    ids.push_back(id);
  }
  for (int id : ids) ClosePeer(id);
}

}  // namespace kal::server
