// The real client in a real X window on Xvfb against the real server process: a player
// without a clan clicks "Clanes" and the list of clans shows; a click on a clan and on
// "Detalles" shows its details. A picture of each is kept in the build and checked: the
// window drawn over the world.
#include <string>

#include "core/views/clan_layout.h"
#include "core/views/main_window_view.h"
#include "e2e_client_sdl/real_client_fixture.h"
#include "support/support_log.h"

namespace kal::test {
namespace {

class ClanWindowsXvfbTest : public RealClientTest {
 protected:
  // A place of a window of the given size, centred in the 800 x 600 game window.
  void ClickInCentred(int width, int height, int x, int y) { ClickAt((800 - width) / 2 + x, (600 - height) / 2 + y); }
};

TEST_F(ClanWindowsXvfbTest, TheClanListAndAClansDetailsInARealWindow) {
  const Tile start{data::kStartX, data::kStartY};
  ASSERT_NO_FATAL_FAILURE(PrepareAccount("clanera", "Elena", start));
  ASSERT_NO_FATAL_FAILURE(StartTheServer());
  ASSERT_NO_FATAL_FAILURE(StartPlaying("clanera", "Elena", start));

  // "Clanes": the second row of the side panel's captions, first column.
  namespace M = main_layout;
  const Picture world = Screen();
  ClickAt(M::kShortcutsLeft + M::kShortcutWidth / 2, M::kShortcutsTop + M::kShortcutStep + M::kShortcutHeight / 2);
  const bool listed = Client().WaitForOutput("kalvoria: frmGuildAdm shown", std::chrono::seconds(15));
  ExpectWindowShown(KeepScreen("clan_list_xvfb.png"), world, FormId::frmGuildAdm);
  ASSERT_TRUE(listed) << Client().Output();

  namespace A = guild_adm_layout;
  ClickInCentred(A::kWidth, A::kHeight, A::kList.x + 40, A::kList.y + 8);  // the first clan
  ClickInCentred(A::kWidth, A::kHeight, A::kDetails.slot.x + A::kDetails.slot.w / 2,
                 A::kDetails.slot.y + A::kDetails.slot.h / 2);
  const bool detailed = Client().WaitForOutput("kalvoria: frmGuildBrief shown", std::chrono::seconds(15));
  ExpectWindowShown(KeepScreen("clan_details_xvfb.png"), world, FormId::frmGuildBrief, {FormId::frmGuildAdm});
  EXPECT_TRUE(detailed) << Client().Output();
  EXPECT_EQ(Client().Terminate(), 0) << Client().Output();
  EXPECT_EQ(Server().Terminate(), 0) << Server().Output();
  EXPECT_EQ(SupportLogFaults(world_), "");
}

}  // namespace
}  // namespace kal::test
