/*
 * Runs the game socket as non-blocking TCP whose states (Idle, Resolving, Connecting, Connected)
 * advance only when Poll is called. Connect starts a getaddrinfo on a detached thread. Poll checks
 * the shared Lookup under its mutex, then tries each resolved address in turn and watches each
 * connect with zero-timeout polls and SO_ERROR. Read and Write never block. Their hard errors, and
 * a Connect made while busy, are held in pendingError_ and reported through the error event by the
 * next Poll, ahead of any state work. Reset closes the descriptor, drops the lookup and returns to
 * Idle.
 */
#include "platform/os/posix_socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "net/connection_socket.h"
#include "platform/os/socket_errors.h"

namespace kal {
namespace {

// A lookup runs on its own thread so that a slow name server never stalls the main loop;
// the socket only polls for its result and forgets it when reset.
struct Lookup {
  // The mutex guards all four fields between the lookup thread and the socket; once done reads
  // true the thread has written its last field.
  std::mutex mutex;
  bool done = false;
  int error = 0;
  int systemError = 0;  // errno of the lookup thread when error is EAI_SYSTEM
  addrinfo* result = nullptr;
  // Both the thread and the socket hold this object, so a Reset during a lookup leaves the thread
  // writing into an object that is still alive, and the list is freed when the last holder lets
  // go.
  ~Lookup() {
    if (result) freeaddrinfo(result);
  }
};

std::shared_ptr<Lookup> StartLookup(const std::string& host, uint16_t port) {
  auto lookup = std::make_shared<Lookup>();
  // The thread captures the shared pointer and a copy of the host, so after detach it touches
  // nothing the socket owns.
  std::thread([lookup, host, port] {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &result);
    // errno is captured at once, before the lock, so that later calls cannot overwrite it; it only
    // means something when the result is EAI_SYSTEM.
    const int systemError = errno;
    std::lock_guard lock(lookup->mutex);
    lookup->error = error;
    lookup->systemError = systemError;
    lookup->result = result;
    lookup->done = true;
  }).detach();
  return lookup;
}

// Returns whatever is ready without waiting, or 0 when nothing is ready or poll fails; revents can
// also carry POLLERR or POLLHUP, which are never asked for.
short PollNow(int fd, short events) {
  pollfd p{fd, events, 0};
  return ::poll(&p, 1, 0) == 1 ? p.revents : 0;
}

class PosixSocket final : public IGameSocket {
 public:
  ~PosixSocket() override { CloseFd(); }

  void SetHost(std::string host) override { host_ = std::move(host); }
  void SetPort(uint16_t port) override { port_ = port; }

  void Connect() override {
    if (state_ != State::Idle) {
      // The state stays as it is; the error comes out of the next Poll, as EISCONN when connected
      // or EALREADY while resolving or connecting.
      pendingError_ = state_ == State::Connected ? EISCONN : EALREADY;
      return;
    }
    lookup_ = StartLookup(host_, port_);
    state_ = State::Resolving;
  }

  bool IsConnected() const override { return state_ == State::Connected; }
  bool IsClosed() const override { return state_ == State::Idle; }

  bool IsWritable() override {
    return state_ == State::Connected && (PollNow(fd_, POLLOUT) & POLLOUT) != 0;
  }

  int32_t Read(uint8_t* buffer, int32_t length) override {
    if (state_ != State::Connected || length <= 0) return 0;
    // A return of 0 means no data as well as an error; a closed peer (recv gives 0) is found by
    // PollConnected instead.
    const ssize_t n = ::recv(fd_, buffer, static_cast<size_t>(length), 0);
    if (n > 0) return static_cast<int32_t>(n);
    // Would-block and interrupted calls are not failures; any other errno is held for the next
    // Poll.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) pendingError_ = errno;
    return 0;
  }

  int32_t Write(const uint8_t* bytes, int32_t length) override {
    if (state_ != State::Connected || length <= 0) return 0;
    // MSG_NOSIGNAL keeps a write to a closed peer from raising SIGPIPE, so it shows up as EPIPE
    // and is reported like other errors.
    const ssize_t n = ::send(fd_, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
    // A short write returns the count sent; the caller has to send the rest again.
    if (n >= 0) return static_cast<int32_t>(n);
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) pendingError_ = errno;
    return 0;
  }

  void Disconnect() override { Reset(); }

  void Reset() override {
    CloseFd();
    lookup_.reset();
    next_ = nullptr;
    pendingError_ = 0;
    state_ = State::Idle;
  }

  void Poll() override {
    // A held error is reported and cleared, and the state work waits for a later Poll.
    if (pendingError_ != 0) return RaiseError(std::exchange(pendingError_, 0));
    switch (state_) {
      case State::Idle: return;
      case State::Resolving: return PollLookup();
      case State::Connecting: return PollConnecting();
      case State::Connected: return PollConnected();
    }
  }

 private:
  enum class State { Idle, Resolving, Connecting, Connected };

  void PollLookup() {
    {
      std::lock_guard lock(lookup_->mutex);
      if (!lookup_->done) return;
    }
    // Done: the lookup thread no longer touches it.
    if (lookup_->error != 0) {
      const SocketError e = SocketErrorFromLookup(lookup_->error, lookup_->systemError);
      // The lookup is dropped and the state is Idle before the handler runs, so a Connect made
      // from inside the handler starts afresh.
      lookup_.reset();
      state_ = State::Idle;
      if (events_.error) events_.error(e.code, e.description);
      return;
    }
    // next_ points into the lookup's address list, so lookup_ has to be held until the connect
    // succeeds or every address has failed.
    next_ = lookup_->result;
    TryNextAddress();
  }

  // Starts a connect to the next resolved address; when none is left the last failure
  // is reported.
  void TryNextAddress() {
    // ECONNREFUSED is what gets reported when the list holds no address at all.
    int lastError = ECONNREFUSED;
    while (next_) {
      const addrinfo* address = next_;
      next_ = next_->ai_next;
      // SOCK_NONBLOCK is why connect returns EINPROGRESS rather than waiting.
      fd_ = ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                     address->ai_protocol);
      if (fd_ < 0) {
        lastError = errno;
        continue;
      }
      const int one = 1;
      ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      // An immediate success also goes through Connecting; the next Poll sees POLLOUT and confirms
      // it.
      if (::connect(fd_, address->ai_addr, address->ai_addrlen) == 0 || errno == EINPROGRESS) {
        state_ = State::Connecting;
        return;
      }
      lastError = errno;
      CloseFd();
    }
    Fail(lastError);
  }

  void PollConnecting() {
    const short revents = PollNow(fd_, POLLOUT);
    if (revents == 0) return;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    // A hangup or error without POLLOUT, or a nonzero SO_ERROR, counts as a failed attempt.
    if (error == 0 && (revents & POLLOUT)) {
      state_ = State::Connected;
      lookup_.reset();
      next_ = nullptr;
      if (events_.connect) events_.connect();
      return;
    }
    CloseFd();
    // Falls back to the next resolved address, e.g. IPv4 after a refused IPv6 attempt.
    if (next_) return TryNextAddress();  // the lookup is still held: its next address
    // A failure with SO_ERROR 0, such as a hangup alone, is reported as refused.
    Fail(error != 0 ? error : ECONNREFUSED);
  }

  void PollConnected() {
    const short revents = PollNow(fd_, POLLIN);
    if (revents == 0) return;
    int available = 0;
    // If FIONREAD fails, the count is treated as 0, which leads into the close path below.
    if (::ioctl(fd_, FIONREAD, &available) != 0) available = 0;
    if (available > 0) {
      // Nothing is consumed here; until the owner calls Read, every Poll raises the same event
      // again.
      if (events_.read) events_.read(available);
      return;
    }
    // Readable with nothing to read: the peer closed, or the connection broke.
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size);
    // The error is reported while the state stays Connected and the descriptor stays open.
    if (error != 0) return RaiseError(error);
    CloseFd();
    // The state is Idle before the close event, so IsClosed already returns true inside the
    // handler.
    state_ = State::Idle;
    if (events_.close) events_.close();
  }

  // Everything is cleared before the error is raised, so the handler sees an Idle socket.
  void Fail(int error) {
    CloseFd();
    lookup_.reset();
    next_ = nullptr;
    state_ = State::Idle;
    RaiseError(error);
  }

  void RaiseError(int error) {
    const SocketError e = SocketErrorFromErrno(error);
    if (events_.error) events_.error(e.code, e.description);
  }

  void CloseFd() {
    // Setting fd_ to -1 makes repeated calls harmless.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::string host_;
  uint16_t port_ = 0;
  State state_ = State::Idle;
  int fd_ = -1;
  int pendingError_ = 0;
  std::shared_ptr<Lookup> lookup_;
  const addrinfo* next_ = nullptr;
};

}  // namespace

std::unique_ptr<IGameSocket> MakePosixSocket() { return std::make_unique<PosixSocket>(); }

// The game and the status probe each get their own instance.
void StartPosixSockets() { SocketStartup(MakePosixSocket(), MakePosixSocket()); }

}  // namespace kal
