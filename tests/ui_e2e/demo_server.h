#pragma once
// The demo server on its own thread, listening on a free loopback port, its world read
// from the demo data folder and its accounts in an SQLite file.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "server/account_store.h"
#include "server/game_server.h"
#include "server/server_loop.h"
#include "server/world_maps.h"

namespace kal::test {

// The demo server listening on a free loopback port, its accounts in `database`.
class DemoServer {
 public:
  DemoServer(const std::filesystem::path& data, const std::filesystem::path& database)
      : store_(database, 1000), game_(store_, Maps(data)), loop_(game_, "127.0.0.1", 0),
        thread_([this] { loop_.Run(stop_, 10); }) {}
  ~DemoServer() { Stop(); }
  uint16_t Port() const { return loop_.Port(); }
  // Ends the loop and saves every character: the store is then the server's last word.
  void Stop() {
    if (!thread_.joinable()) return;
    stop_.store(true);
    thread_.join();
    game_.SaveAll();
  }
  server::AccountStore& Store() { return store_; }

 private:
  static server::WorldMaps Maps(const std::filesystem::path& data) {
    std::vector<std::string> problems;
    server::WorldMaps maps = server::LoadWorldMaps(data, problems);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    return maps;
  }
  server::AccountStore store_;
  server::GameServer game_;
  server::ServerLoop loop_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace kal::test
