// The real client in a real X window on Xvfb against the real server process: F9 shows the
// options window and Escape puts it away, "Estadísticas" shows the character sheet with the
// server's answers, and a click on the Herrero shows his window. A picture of each is kept
// in the build.
#include <string>

#include "e2e_client_sdl/real_client_fixture.h"
#include "support/support_log.h"

namespace kal::test {
namespace {

// The side panel's "Estadísticas" caption; the smith of the demo town and a place beside him.
constexpr int kStatisticsX = 584 + 66 + 31, kStatisticsY = 490 + 18 + 8;
constexpr Tile kSmith{59, 45}, kBesideTheSmith{59, 47};

class GameDialogsXvfbTest : public RealClientTest {
 protected:
  // Waits for the window's line, keeps the screen, then puts it away with Escape.
  void ShownThenEscaped(ChildProcess& client, const std::string& form, const std::string& picture) {
    EXPECT_TRUE(ClientReports(client, "kalvoria: " + form + " shown")) << client.Output();
    KeepScreen(picture);
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(ClientReports(client, "kalvoria: " + form + " closed")) << client.Output();
  }
};

TEST_F(GameDialogsXvfbTest, OptionsSheetAndSmithShowInARealWindow) {
  ASSERT_NO_FATAL_FAILURE(PrepareAccount("ventanas", "Rita", kBesideTheSmith,
                                         [](server::CharacterRecord& r) { r.FreeSkillPoints = 2; }));
  ChildProcess server = StartServer();
  ASSERT_TRUE(server.Started());
  const std::optional<uint16_t> port = ListeningPort(server);
  ASSERT_TRUE(port) << server.Output();
  ChildProcess client = StartClient(*port);
  ASSERT_TRUE(client.Started());
  ASSERT_NO_FATAL_FAILURE(EnterTheWorld(client, "ventanas", "Rita", kBesideTheSmith));
  ASSERT_NO_FATAL_FAILURE(PutTheTipAway(client));

  Xdotool({"key", "F9"});
  ShownThenEscaped(client, "frmOpciones", "options_window_xvfb.png");
  ClickAt(kStatisticsX, kStatisticsY);
  ShownThenEscaped(client, "frmSkills3", "skills_window_xvfb.png");
  ClickTile(kSmith, kBesideTheSmith);
  ShownThenEscaped(client, "frmHerrero", "smith_window_xvfb.png");

  EXPECT_EQ(client.Terminate(), 0) << client.Output();
  EXPECT_EQ(server.Terminate(), 0) << server.Output();
  EXPECT_EQ(SupportLogFaults(world_), "");
}

}  // namespace
}  // namespace kal::test
