// The real client in a real X window on Xvfb, driven by xdotool, against the real server
// process on the demo world: it logs in with typed keys, plays the account's character
// from the list and walks with a held arrow key; the server, stopped cleanly afterwards,
// has kept the tile the client showed last.
#include <chrono>
#include <optional>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "e2e_client_sdl/real_client_fixture.h"
#include "support/support_log.h"

namespace kal::test {
namespace {

constexpr const char* kAccount = "andariego";
constexpr const char* kCharacter = "Bruno";

std::optional<server::CharacterRecord> SavedCharacter(const std::filesystem::path& database) {
  server::AccountStore store(database, RealClientTest::kHashIterations);
  const std::optional<server::AccountRow> account = store.FindAccount(kAccount);
  if (!account) return std::nullopt;
  const std::vector<server::CharacterRecord> characters = store.Characters(account->Id);
  if (characters.size() != 1) return std::nullopt;
  return characters[0];
}

// The heading (1 north, 2 east, 3 south, 4 west) with the longest free run from `from`,
// so that a held key keeps stepping where the server agrees.
int OpenestHeading(const server::ServerMap& map, Tile from) {
  static constexpr Tile kDelta[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  int best = 0, bestRun = 0;
  for (int h = 1; h <= 4; ++h) {
    int run = 0;
    for (Tile t = from; run < 6; ++run) {
      t = {t.x + kDelta[h - 1].x, t.y + kDelta[h - 1].y};
      if (map.Blocked(t.x, t.y) || map.Water(t.x, t.y) || map.LinkAt(t.x, t.y)) break;
    }
    if (run > bestRun) {
      best = h;
      bestRun = run;
    }
  }
  return bestRun >= 2 ? best : 0;
}

// Every "kalvoria: position X Y" line of the client, in order.
std::vector<Tile> ReportedPositions(const std::string& output) {
  static const std::string kLine = "kalvoria: position ";
  std::vector<Tile> tiles;
  for (size_t at = output.find(kLine); at != std::string::npos; at = output.find(kLine, at + 1)) {
    std::istringstream numbers(output.substr(at + kLine.size(), output.find('\n', at) - at - kLine.size()));
    Tile t;
    if (numbers >> t.x >> t.y) tiles.push_back(t);
  }
  return tiles;
}

class ClientPlaysTest : public RealClientTest {
 protected:
  // The view shows the town as the engine draws it where the player stands (characters and
  // names aside), and the player's own character on the centre tile.
  void ExpectTheTownDrawnAround(Tile at, const std::string& picture) {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));  // a step's scroll ends
    const Picture shown = KeepScreen(picture);
    const Picture town = TownView(at);
    ASSERT_FALSE(town.Empty()) << "the engine did not draw the town";
    if (shown.Empty()) GTEST_SKIP() << "ImageMagick is not installed";
    ASSERT_EQ(shown.w, 800);
    ExpectSceneDrawn(shown, kMapView, "the game window's view");
    EXPECT_LT(DifferingShare(shown, town, kMapView), 0.05) << "the view is not the town at " << at.x << "," << at.y;
    const PictureRect player{kViewLeft + kHalfViewX * 32, kViewTop + (kHalfViewY - 1) * 32, 32, 64};
    EXPECT_GT(DifferingShare(shown, town, player), 0.1) << "the player is not drawn on the centre tile";
  }
};

TEST_F(ClientPlaysTest, LogsInPlaysFromTheListAndWalksWhereTheServerAgrees) {
  const Tile start{data::kStartX, data::kStartY};
  const int heading = OpenestHeading(Town(), start);
  ASSERT_NE(heading, 0) << "the start is walled in";
  ASSERT_NO_FATAL_FAILURE(PrepareAccount(kAccount, kCharacter, start));

  ASSERT_NO_FATAL_FAILURE(StartTheServer());
  ASSERT_NO_FATAL_FAILURE(StartPlaying(kAccount, kCharacter, start));

  // The arrow key held until the client shows the first step.
  static constexpr const char* kArrow[] = {"Up", "Right", "Down", "Left"};
  static constexpr Tile kDelta[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const Tile first{start.x + kDelta[heading - 1].x, start.y + kDelta[heading - 1].y};
  Xdotool({"keydown", kArrow[heading - 1]});
  const bool stepped =
      ClientReports("kalvoria: position " + std::to_string(first.x) + " " + std::to_string(first.y));
  Xdotool({"keyup", kArrow[heading - 1]});
  ASSERT_TRUE(stepped) << Client().Output();
  ExpectTheTownDrawnAround(ReportedPositions(Client().Output()).back(), "e2e_client_walked.png");

  // The client leaves; the server saves the character when the connection ends, then stops.
  EXPECT_EQ(Client().Terminate(), 0) << Client().Output();
  EXPECT_TRUE(Server().WaitForOutput(std::string(kCharacter) + " sale del mundo")) << Server().Output();
  EXPECT_EQ(Server().Terminate(), 0) << Server().Output();

  const std::vector<Tile> shown = ReportedPositions(Client().Output());
  ASSERT_FALSE(shown.empty());
  const std::optional<server::CharacterRecord> saved = SavedCharacter(Database());
  ASSERT_TRUE(saved);
  const Tile kept{saved->X, saved->Y};
  EXPECT_EQ(saved->Map, data::kStartMap);
  EXPECT_NE(kept, start) << "the server did not take the step";
  EXPECT_EQ(kept, shown.back()) << "the server keeps " << kept.x << "," << kept.y << ", the client showed "
                                << shown.back().x << "," << shown.back().y;
  EXPECT_EQ(saved->Heading, heading);
  // Nothing the server sent on the way in made the client log a fault.
  EXPECT_EQ(SupportLogFaults(world_), "");
}

// OpenGL asked for: the town drawn, and again after the window was taken off the screen and
// put back (as minimising and restoring do).
TEST_F(ClientPlaysTest, TheTownIsDrawnWithOpenGLAndAfterTheWindowComesBack) {
  const Tile start{data::kStartX, data::kStartY};
  ASSERT_NO_FATAL_FAILURE(PrepareAccount(kAccount, kCharacter, start));
  ASSERT_NO_FATAL_FAILURE(StartTheServer());
  renderDriver_ = "opengl";
  ASSERT_NO_FATAL_FAILURE(StartPlaying(kAccount, kCharacter, start));
  ExpectTheTownDrawnAround(start, "e2e_client_opengl.png");

  Xdotool({"search", "--name", "Kalvoria MO", "windowunmap", "--sync"});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Xdotool({"search", "--name", "Kalvoria MO", "windowmap", "--sync"});
  ExpectTheTownDrawnAround(start, "e2e_client_shown_again.png");
  EXPECT_EQ(Client().Terminate(), 0) << Client().Output();
  EXPECT_EQ(SupportLogFaults(world_), "");
}

}  // namespace
}  // namespace kal::test
