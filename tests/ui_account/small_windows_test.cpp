// Escape in the connect window.
#include "net/end_of_connection.h"
#include "ui/account/account_views.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {
namespace {

// Fixture for the small account windows; each test shows its own windows.
class SmallWindowsTest : public HeadlessUiTest {
 protected:
  void SetUp() override {
    HeadlessUiTest::SetUp();
    // Registration runs once per process, on the first test's set-up.
    static const bool registered = [] {
      RegisterAccountViews();
      return true;
    }();
    (void)registered;
    // Queues are cleared for every test, so nothing left by an earlier test reaches this one.
    ResetQueues();
  }
};

TEST_F(SmallWindowsTest, EscapeInTheConnectWindowEndsTheLoopWithoutAsking) {
  Forms().Show(FormId::frmConnect);
  // The flag starts true so the test can see Escape clear it.
  Process().RunFlag = true;
  // Two frames let the window be drawn and take the keyboard before the key is tapped.
  Frames(2);
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(Process().RunFlag);
  EXPECT_TRUE(Dialogs().Empty());
}

// The connect window stays visible under the account windows; Escape there must not end
// the program, only once the connect window is in front again.
TEST_F(SmallWindowsTest, EscapeEndsNothingWhileAWindowIsOverTheConnectWindow) {
  // Each of these windows is shown over the connect window, which stays visible beneath it.
  const FormId over[] = {FormId::FrmCuenta, FormId::frmCrearPersonaje, FormId::FrmNuevaCuenta,
                         FormId::frmNewPassword};
  for (FormId id : over) {
    // Names the window on top in any failure inside this iteration.
    SCOPED_TRACE(std::string(FormName(id)));
    Forms().Show(FormId::frmConnect);
    Forms().Show(id);
    Process().RunFlag = true;
    Frames(2);
    Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(Process().RunFlag);
    EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));

    Forms().Unload(id);
    // One frame lets the connect window come back in front before Escape is tapped.
    Frames(1);
    Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(Process().RunFlag) << "nothing is over the connect window any more";
    // Every form is unloaded so the next iteration starts from no windows at all.
    Forms().UnloadAll();
  }
}

TEST_F(SmallWindowsTest, EscapeWithTheConnectWindowShownAgainInFrontEndsTheLoop) {
  Forms().Show(FormId::frmConnect);
  Forms().Show(FormId::FrmCuenta);
  Forms().Show(FormId::frmConnect);  // the account window's exit button shows it again
  Process().RunFlag = true;
  Frames(2);
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(Process().RunFlag);
}

// With a message box up, Escape only closes the box: the box list empties and the loop goes on.
TEST_F(SmallWindowsTest, EscapeOnAMessageBoxOverTheConnectWindowOnlyAnswersTheBox) {
  Forms().Show(FormId::frmConnect);
  Process().RunFlag = true;
  Frames(2);
  MsgBox("Selecciona el personaje al que deseas entrar.");
  Frames(1);
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(Dialogs().Empty());
  EXPECT_TRUE(Process().RunFlag);
}

}  // namespace
}  // namespace kal::test
