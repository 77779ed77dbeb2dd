// Escape in the connect window.
#include "net/end_of_connection.h"
#include "ui/account/account_views.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

class SmallWindowsTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    static const bool registered = [] {
      RegisterAccountViews();
      return true;
    }();
    (void)registered;
    ResetQueues();
  }
};

TEST_F(SmallWindowsTest, EscapeInTheConnectWindowEndsTheLoopWithoutAsking) {
  Forms().Show(FormId::frmConnect);
  Process().RunFlag = true;
  Frames(2);
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(Process().RunFlag);
  EXPECT_TRUE(Dialogs().Empty());
}

}  // namespace
}  // namespace kal::test
