// The in-game password and PIN windows, and Escape in the connect window.
#include "core/views/account_windows.h"
#include "net/end_of_connection.h"
#include "net/queues.h"
#include "ui/account/account_actions.h"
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

TEST_F(SmallWindowsTest, SecretChangesRefuseADifferentRepeatAndOtherwiseWriteAndClose) {
  struct Case {
    FormId form;
    SecretChangeView& (*view)();
    void (*accept)();
    const char* mismatch;
    uint8_t id;
  };
  const Case cases[] = {
      {FormId::frmNewPassword, PasswordChangeWindow, AcceptPasswordChange,
       "Las contrase\xC3\xB1" "as no coinciden", 130},
      {FormId::frmNewpin, PinChangeWindow, AcceptPinChange, "Las claves no coinciden", 131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FormName(c.form)));
    Forms().ShowModal(c.form, FormId::frmMain);
    c.view() = SecretChangeView{{"vieja", "nueva", "Nueva"}};
    Frames(1);
    c.accept();
    ASSERT_NE(Dialogs().TopMessage(), nullptr);
    EXPECT_EQ(Dialogs().TopMessage()->text, c.mismatch);
    EXPECT_EQ(Dialogs().TopMessage()->title, "Cambiar Contrase\xC3\xB1" "a");
    EXPECT_EQ(Dialogs().TopMessage()->icon, MsgBoxIcon::Critical);
    EXPECT_TRUE(Forms().IsVisible(c.form));
    EXPECT_EQ(OutgoingQueue().Length(), 0);
    Dialogs().Clear();

    c.view().boxes[2] = "nueva";
    c.accept();
    EXPECT_TRUE(Dialogs().Empty());
    EXPECT_FALSE(Forms().IsLoaded(c.form));
    ASSERT_GT(OutgoingQueue().Length(), 0);
    EXPECT_EQ(OutgoingQueue().PeekByte(), c.id);
    EXPECT_EQ(c.view().boxes[0], "");  // nothing secret kept once the window is gone
    ResetQueues();
  }
}

TEST_F(SmallWindowsTest, EscapeInTheConnectWindowEndsTheLoopWithoutAsking) {
  Forms().Show(FormId::frmConnect);
  Process().RunFlag = true;
  Frames(2);
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(Process().RunFlag);
  EXPECT_TRUE(Dialogs().Empty());
}

// The connect window stays visible under the account windows; Escape there must not end
// the program, only once the connect window is in front again.
TEST_F(SmallWindowsTest, EscapeEndsNothingWhileAWindowIsOverTheConnectWindow) {
  const FormId over[] = {FormId::FrmCuenta, FormId::frmCrearPersonaje, FormId::FrmNuevaCuenta,
                         FormId::frmNewPassword};
  for (FormId id : over) {
    SCOPED_TRACE(std::string(FormName(id)));
    Forms().Show(FormId::frmConnect);
    Forms().Show(id);
    Process().RunFlag = true;
    Frames(2);
    Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(Process().RunFlag);
    EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));

    Forms().Unload(id);
    Frames(1);
    Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(Process().RunFlag) << "nothing is over the connect window any more";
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

TEST_F(SmallWindowsTest, TheExitCaptionAsksFirst) {
  Process().RunFlag = true;
  AskToLeave();
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "\xC2\xBF" "Desea cerrar Kalvoria MO?");
  EXPECT_EQ(Dialogs().TopMessage()->buttons, MsgBoxButtons::YesNo);
  Dialogs().Answer(MsgBoxResult::No);
  EXPECT_TRUE(Process().RunFlag);
  AskToLeave();
  Dialogs().Answer(MsgBoxResult::Yes);
  EXPECT_FALSE(Process().RunFlag);
}

}  // namespace
}  // namespace kal::test
