#pragma once
// The server's one network loop: a listening socket and its clients under poll().
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/game_server.h"

namespace kal::server {

class ServerLoop {
 public:
  // Listens on `address`:`port` (port 0 picks a free one); throws std::runtime_error.
  ServerLoop(GameServer& game, const std::string& address, uint16_t port);
  ~ServerLoop();
  ServerLoop(const ServerLoop&) = delete;
  ServerLoop& operator=(const ServerLoop&) = delete;

  uint16_t Port() const { return port_; }
  // Runs until `stop` is set, waking at least every `tickMs`.
  void Run(const std::atomic<bool>& stop, int tickMs = 50);
  // One wait for events (at most `timeoutMs`), then the game's tick.
  void RunOnce(int timeoutMs);
  // Closes every connection (after sending what is queued, as far as the socket takes it).
  void CloseAll();

 private:
  struct Peer {
    int Fd = -1;
    std::vector<uint8_t> Out;
  };
  void Accept();
  void ReadFrom(int id, Peer& p);
  void Flush(int id, Peer& p);
  void ClosePeer(int id);

  GameServer& game_;
  int listener_ = -1;
  uint16_t port_ = 0;
  int nextId_ = 1;
  std::map<int, Peer> peers_;
};

}  // namespace kal::server
