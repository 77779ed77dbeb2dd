#pragma once
// The game socket as the connection code sees it: a non-blocking TCP client that is
// polled once per main-loop pass and reports what happened through four events. The
// platform supplies the implementation; tests may supply their own.
#include <cstdint>
#include <functional>
#include <string>

namespace kal {

// Code of the error raised when a connect is asked for while one is still under way.
inline constexpr int16_t kSocketErrInProgress = 24036;

struct SocketEvents {
  std::function<void()> connect;
  std::function<void(int32_t available)> read;  // bytes waiting to be read
  std::function<void(int16_t code, const std::string& description)> error;
  std::function<void()> close;  // the peer or the network ended the connection
};

class IGameSocket {
 public:
  virtual ~IGameSocket() = default;

  void SetEvents(SocketEvents events) { events_ = std::move(events); }

  virtual void SetHost(std::string host) = 0;
  virtual void SetPort(uint16_t port) = 0;
  // Starts connecting; completion raises connect, failure raises error. Never blocks.
  virtual void Connect() = 0;
  virtual bool IsConnected() const = 0;
  // True when bytes can be written now without blocking.
  virtual bool IsWritable() = 0;
  // Neither connected nor connecting.
  virtual bool IsClosed() const = 0;
  // Removes up to `length` received bytes; returns how many.
  virtual int32_t Read(uint8_t* buffer, int32_t length) = 0;
  // Returns how many bytes the socket took (possibly fewer than asked, possibly 0).
  virtual int32_t Write(const uint8_t* bytes, int32_t length) = 0;
  // Closes the connection without raising close.
  virtual void Disconnect() = 0;
  // Releases everything of the last connection; the socket is ready for a new one.
  virtual void Reset() = 0;
  // Looks at the connection once and raises the events that are due.
  virtual void Poll() = 0;

 protected:
  SocketEvents events_;
};

}  // namespace kal
