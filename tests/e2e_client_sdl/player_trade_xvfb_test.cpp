// The real client in a real X window on Xvfb against the real server process: a second
// player on his own connection asks to trade, the player clicks him and types the command,
// and the trade window shows the other's offer and confirmation. Its picture is kept in
// the build.
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "e2e_client_sdl/real_client_fixture.h"
#include "net/messages/server_player.h"
#include "net/messages/server_session.h"
#include "protocol/messages/client_account.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_trade.h"
#include "server/loopback_client.h"
#include "support/support_log.h"

namespace kal::test {
namespace {

// Two free tiles two steps apart in the town square.
std::optional<std::pair<Tile, Tile>> TradingPlaces(const server::ServerMap& map) {
  auto free = [&](Tile t) { return !map.Blocked(t.x, t.y) && !map.Water(t.x, t.y) && !map.LinkAt(t.x, t.y); };
  for (int y = 57; y <= 62; ++y)
    for (int x = 54; x <= 60; ++x)
      if (free({x, y}) && free({x + 2, y})) return std::pair{Tile{x, y}, Tile{x + 2, y}};
  return std::nullopt;
}

using PlayerTradeXvfbTest = RealClientTest;

TEST_F(PlayerTradeXvfbTest, TheTradeWindowOpensWithTheOtherPlayersOffer) {
  const auto places = TradingPlaces(Town());
  ASSERT_TRUE(places);
  const auto [elenaAt, fabioAt] = *places;
  ASSERT_NO_FATAL_FAILURE(PrepareAccount("compradora", "Elena", elenaAt, [](server::CharacterRecord& r) {
    r.Gold = 100;
    r.Inventory[0] = {1, 5, false};
  }));
  ASSERT_NO_FATAL_FAILURE(PrepareAccount("vendedor", "Fabio", fabioAt, [](server::CharacterRecord& r) {
    r.Gold = 100;
    r.Inventory[0] = {1, 5, false};
  }));
  ASSERT_NO_FATAL_FAILURE(StartTheServer());

  ASSERT_NO_FATAL_FAILURE(StartPlaying("compradora", "Elena", elenaAt));
  // Fabio, from his own connection, asks Elena to trade.
  LoopbackClient fabio(Port());
  ClientLoginChar login;
  login.Name = "vendedor";
  login.Password = kPassword;
  login.CharacterName = "Fabio";
  fabio.Say(login);
  ASSERT_TRUE(fabio.WaitFor<MsgGameStart>().has_value());
  fabio.Say(ClientLeftClick{uint8_t(elenaAt.x), uint8_t(elenaAt.y)});
  fabio.Say(ClientComerciar{});
  // Elena clicks him and types the command in the talk box.
  ClickTile(fabioAt, elenaAt);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // his character drawn
  const Picture world = Screen();
  Xdotool({"key", "Return"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the talk box opens
  Xdotool({"type", "--delay", "80", "--", "/COMERCIAR"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Xdotool({"key", "Return"});
  ASSERT_TRUE(ClientReports("kalvoria: frmComerciarUsu shown")) << Client().Output();
  ASSERT_TRUE(fabio.WaitFor<MsgPlayerTradeOpen>().has_value());
  fabio.Say(ClientPlayerTradeOffer{1, 2, 1});
  fabio.Say(ClientPlayerTradeOffer{26, 40, 21});
  fabio.Say(ClientPlayerTradeConfirm{});
  std::this_thread::sleep_for(std::chrono::seconds(2));  // a few frames draw his offer
  ExpectWindowShown(KeepScreen("player_trade_window_xvfb.png"), world, FormId::frmComerciarUsu);
  // His cancel closes Elena's window too, and the world is whole again.
  fabio.Say(ClientPlayerTradeClose{});
  ASSERT_TRUE(fabio.WaitFor<MsgPlayerTradeClose>().has_value());
  EXPECT_TRUE(ClientReports("kalvoria: frmComerciarUsu closed")) << Client().Output();
  const Picture after = Screen();
  if (!after.Empty()) ExpectWorldAgain(after, world, "frmComerciarUsu");
  EXPECT_EQ(Client().Terminate(), 0) << Client().Output();
  EXPECT_EQ(Server().Terminate(), 0) << Server().Output();
  EXPECT_EQ(SupportLogFaults(world_), "");
}

}  // namespace
}  // namespace kal::test
