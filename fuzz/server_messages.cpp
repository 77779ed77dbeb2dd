// The demo server's reading of client bytes: framing, every handler, in and out of the
// world, with the bytes arriving in pieces. No input may crash it or grow it without bound.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/wire.h"
#include "protocol/messages/client_account.h"
#include "server/account_store.h"
#include "server/game_server.h"
#include "server/server_log.h"
#include "server/world_maps.h"

namespace {

const kal::server::WorldMaps& Maps() {
  static const kal::server::WorldMaps maps = [] {
    std::vector<std::string> problems;
    return kal::server::LoadWorldMaps("/nonexistent-kalvoria-data", problems);
  }();
  return maps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kal;
  server::SetServerLogQuiet(true);
  // A fresh database per input keeps every run the same.
  server::AccountStore store(":memory:", 1);
  store.CreateAccount("fuzz", "secreto1", "1234", "fuzz@correo.com");
  server::GameServer game(store, Maps(), {}, 1);
  uint32_t now = 1000;
  game.Tick(now);
  // Connection 1 plays a character; connection 2 stays at the account door.
  game.Open(1, "10.0.0.1", now);
  game.Open(2, "10.0.0.2", now);
  ClientCreateChar create;
  create.Name = "fuzz";
  create.Password = "secreto1";
  create.CharacterName = "Fuzz";
  create.Class = 1;
  create.Race = 1;
  create.Gender = 1;
  const std::vector<uint8_t> enter = EncodeMessage(create);
  game.Receive(1, enter, now);
  if (size == 0) return 0;
  const int conn = (data[0] & 1) ? 1 : 2;
  const size_t piece = 1 + (data[0] >> 1);
  for (size_t at = 1; at < size; at += piece) {
    const size_t n = std::min(piece, size - at);
    game.Receive(conn, std::span<const uint8_t>(data + at, n), now);
    now += 97;
    game.Tick(now);
    game.TakeOutput(1);
    game.TakeOutput(2);
  }
  game.Close(1);
  game.Close(2);
  return 0;
}
