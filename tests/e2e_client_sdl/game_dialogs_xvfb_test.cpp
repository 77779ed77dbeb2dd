// The real client in a real X window on Xvfb against the real server process: F9 shows the
// options window and Escape puts it away, "Estadísticas" shows the character sheet with the
// server's answers, and a click on the Herrero shows his window. A picture of each is kept
// in the build and checked: each window drawn over the world, the world whole again after.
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
  // Waits for the window's line, keeps the screen and checks the window over the world
  // seen before it opened, then puts it away with Escape: the world is all there again.
  void ShownThenEscaped(FormId form, const std::string& picture, const Picture& world) {
    const std::string name(FormName(form));
    EXPECT_TRUE(ClientReports("kalvoria: " + name + " shown")) << Client().Output();
    ExpectWindowShown(KeepScreen(picture), world, form);
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(ClientReports("kalvoria: " + name + " closed")) << Client().Output();
    const Picture after = Screen();
    if (!after.Empty()) ExpectWorldAgain(after, world, name.c_str());
  }
};

TEST_F(GameDialogsXvfbTest, OptionsSheetAndSmithShowInARealWindow) {
  ASSERT_NO_FATAL_FAILURE(PrepareAccount("ventanas", "Rita", kBesideTheSmith,
                                         [](server::CharacterRecord& r) { r.FreeSkillPoints = 2; }));
  ASSERT_NO_FATAL_FAILURE(StartTheServer());
  ASSERT_NO_FATAL_FAILURE(StartPlaying("ventanas", "Rita", kBesideTheSmith));

  const Picture world = Screen();
  Xdotool({"key", "F9"});
  ShownThenEscaped(FormId::frmOpciones, "options_window_xvfb.png", world);
  ClickAt(kStatisticsX, kStatisticsY);
  ShownThenEscaped(FormId::frmSkills3, "skills_window_xvfb.png", world);
  ClickTile(kSmith, kBesideTheSmith);
  ShownThenEscaped(FormId::frmHerrero, "smith_window_xvfb.png", world);

  EXPECT_EQ(Client().Terminate(), 0) << Client().Output();
  EXPECT_EQ(Server().Terminate(), 0) << Server().Output();
  EXPECT_EQ(SupportLogFaults(world_), "");
}

}  // namespace
}  // namespace kal::test
