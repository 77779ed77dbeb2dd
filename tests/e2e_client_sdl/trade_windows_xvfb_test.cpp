// The real client in a real X window on Xvfb against the real server process: a character
// standing by the Comerciante clicks him and the merchant window shows; another by the
// Banquero clicks him and the bank window shows. A picture of each is kept in the build.
#include <optional>
#include <string>
#include <vector>

#include "e2e_client_sdl/real_client_fixture.h"
#include "support/support_log.h"

namespace kal::test {
namespace {

struct Counter {
  const char* account;
  const char* character;
  Tile npc;
  FormId window;
  const char* picture;
};

// A free tile a few steps south of the creature, close enough for the server to trade.
std::optional<Tile> StandingPlace(const server::ServerMap& map, Tile npc) {
  for (int dy = 4; dy >= 2; --dy)
    for (int dx : {0, -1, 1}) {
      const Tile t{npc.x + dx, npc.y + dy};
      if (!map.Blocked(t.x, t.y) && !map.Water(t.x, t.y) && !map.LinkAt(t.x, t.y)) return t;
    }
  return std::nullopt;
}

class TradeWindowsXvfbTest : public RealClientTest {
 protected:
  // Logs in with the account's character standing at `at`, puts the tip away, clicks the
  // creature once and waits for its window over the world.
  void OpenCounterWindow(const Counter& c, Tile at, bool tipByClick) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(c.account, c.character, at, tipByClick));
    const Picture world = Screen();
    ClickTile(c.npc, at);
    const bool shown = Client().WaitForOutput("kalvoria: " + std::string(FormName(c.window)) + " shown", std::chrono::seconds(15));
    const Picture withWindow = KeepScreen(c.picture);
    EXPECT_TRUE(shown) << "one click after the tip went must open it\n" << Client().Output();
    ExpectWindowShown(withWindow, world, c.window);
    EXPECT_EQ(Client().Terminate(), 0) << Client().Output();
  }
};

TEST_F(TradeWindowsXvfbTest, TheMerchantAndTheBankerOpenTheirWindowsInARealWindow) {
  const server::ServerMap& town = Town();
  const Counter counters[] = {
      {"comprador", "Carla", {66, 35}, FormId::frmComerciar, "merchant_window_xvfb.png"},
      {"ahorrador", "Dario", {32, 35}, FormId::frmBancoObj, "bank_window_xvfb.png"},
  };
  std::vector<Tile> places;
  for (const Counter& c : counters) {
    const std::optional<Tile> at = StandingPlace(town, c.npc);
    ASSERT_TRUE(at) << c.character;
    places.push_back(*at);
    ASSERT_NO_FATAL_FAILURE(PrepareAccount(c.account, c.character, *at, [](server::CharacterRecord& r) {
      r.Gold = 100;
      r.Inventory[0] = {1, 5, false};
    }));
  }
  ASSERT_NO_FATAL_FAILURE(StartTheServer());
  for (size_t i = 0; i < std::size(counters); ++i) {
    SCOPED_TRACE(FormName(counters[i].window));
    OpenCounterWindow(counters[i], places[i], i == 0);  // the first puts the tip away with a click
  }
  EXPECT_EQ(Server().Terminate(), 0) << Server().Output();
  EXPECT_EQ(SupportLogFaults(world_), "");
}

}  // namespace
}  // namespace kal::test
