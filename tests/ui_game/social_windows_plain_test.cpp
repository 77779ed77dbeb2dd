// The party, quest, travel and tip windows without their pictures: plain buttons and lists
// in the places the pictures would show them still do the windows' work.
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <string>

#include "core/dialogs.h"
#include "core/process_state.h"
#include "core/views/misc_views.h"
#include "core/views/social_layout.h"
#include "core/views/social_windows.h"
#include "ui/social/social_views.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

// A list row: the font's height and the spacing between items.
float RowHeight() { return ImGui::GetIO().Fonts->Fonts[0]->FontSize + ImGui::GetStyle().ItemSpacing.y; }

class SocialWindowsPlainTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    static const bool registered = [] {
      RegisterSocialViews();
      return true;
    }();
    (void)registered;
  }
  void TearDown() override {
    SetBeforeUiFrame(nullptr);
    Dialogs().Clear();
    HeadlessUiTest::TearDown();
    SocialWindows() = SocialWindowsView{};
    Process() = ProcessState{};
  }
  static void PointerFrames(float x, float y, bool down) {
    SetBeforeUiFrame([=] {
      ImGui::GetIO().MousePos = ImVec2(x, y);
      ImGui::GetIO().MouseDown[0] = down;
    });
    Frames(2);
  }
  static void ClickIn(FormId form, float x, float y) {
    const ImGuiWindow* w = ImGui::FindWindowByName(std::string(FormName(form)).c_str());
    ASSERT_NE(w, nullptr);
    for (bool down : {false, true, false}) PointerFrames(w->Pos.x + x, w->Pos.y + y, down);
    SetBeforeUiFrame(nullptr);
    Frames(2);
  }
};

TEST_F(SocialWindowsPlainTest, PlainButtonsAndListsWorkInThePicturesPlaces) {
  struct Case {
    const char* name;
    FormId form;
    std::function<void()> before;
    WindowSlot click;
    std::function<void()> expect;
  };
  Frames(1);  // the font is known once a frame has run
  const Case cases[] = {
      {"tip accepted with the box ticked", FormId::frmtip,
       [] { Process().TipsEnabled = "0"; TipWindow() = TipView{"Usa /AYUDA"}; }, tip_layout::kAccept,
       [] {
         EXPECT_EQ(Process().TipsEnabled, "1");
         EXPECT_FALSE(Forms().IsLoaded(FormId::frmtip));
       }},
      {"a destination's price", FormId::FrmViajes, [] {},
       {travel_layout::kList.x, travel_layout::kList.y + 4, 200, int(7 * RowHeight())},
       [] { EXPECT_EQ(SocialWindows().Viajes.LblPrecio, "15.000"); }},
      {"the travel window cancelled", FormId::FrmViajes, [] {}, travel_layout::kCancel,
       [] { EXPECT_FALSE(Forms().IsLoaded(FormId::FrmViajes)); }},
      {"abandoning with no quests", FormId::frmQuests, [] {}, quests_layout::kAbandon,
       [] {
         ASSERT_NE(Dialogs().TopMessage(), nullptr);
         EXPECT_EQ(Dialogs().TopMessage()->text, "\xC2\xA1No tienes ninguna misi\xC3\xB3n!");
       }},
      {"X empties the party", FormId::frmParty, [] { SocialWindows().Party.lblUser[0] = "Ana"; }, party_layout::kClose,
       [] {
         EXPECT_EQ(SocialWindows().Party.lblUser[0], "<Vacio>");
         EXPECT_FALSE(Forms().IsLoaded(FormId::frmParty));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    Forms().Show(c.form, FormId::frmMain);
    Frames(2);
    // The click's height is the slot's middle: for the list, the fourth row (Banderbill).
    ClickIn(c.form, float(c.click.x + c.click.w / 2), float(c.click.y + c.click.h / 2));
    c.expect();
    Dialogs().Clear();
  }
}

}  // namespace
}  // namespace kal::test
