// What the account windows' buttons do, without drawing them: the questions they ask,
// the fields they fill and what reaches the game server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "account/account_actions.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/game_tables_fixed.h"
#include "core/process_state.h"
#include "core/session_state.h"
#include "core/temp_program_folder.h"
#include "core/text_encoding.h"
#include "core/views/account_creation.h"
#include "core/views/account_windows.h"
#include "core/views/misc_views.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "net/end_of_connection.h"
#include "net/queues.h"
#include "platform/os/posix_socket.h"
#include "protocol/account_data.h"
#include "support/scripted_peer.h"
#include "support/window_views.h"

namespace kal::test {
namespace {

// An ASCIIString: its length as a little-endian Integer, then its bytes.
void AppendText(std::vector<uint8_t>& bytes, std::string_view text) {
  // The length goes out low byte first and then high byte, so a four-character text such as "juan"
  // is preceded by 4, 0. Only these two length bytes are written.
  bytes.push_back(static_cast<uint8_t>(text.size() & 0xFF));
  bytes.push_back(static_cast<uint8_t>(text.size() >> 8));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// The four leading bytes are written as they stand and are not derived from the texts. Each text
// then follows in the order given, so the expected bytes for CreateAccount fix both the field
// order and every length prefix.
std::vector<uint8_t> AccountMessage(std::initializer_list<std::string_view> texts) {
  std::vector<uint8_t> bytes = {123, 0, 5, 6};
  for (std::string_view text : texts) AppendText(bytes, text);
  return bytes;
}

// One main-loop pass as far as the connection is concerned.
void Pass() {
  // Sockets are polled before the queue is flushed, so a connect or a reply is handled before what
  // is queued is written out. PumpUntil repeats this pair until its condition holds.
  PollSockets();
  FlushOutgoingQueue();
}

class AccountActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The static local runs InitConstantTables once for the whole test program, not once per test.
    static const bool tables = [] {
      InitConstantTables();
      return true;
    }();
    (void)tables;
    // These variables point the client at the ScriptedPeer's local port. They must be set before
    // SocketStartup and before any action that connects.
    setenv("KALVORIA_SERVER_HOST", "127.0.0.1", 1);
    setenv("KALVORIA_SERVER_PORT", std::to_string(peer_.Port()).c_str(), 1);
    SocketStartup(MakePosixSocket(), nullptr);  // no probe: it would take the peer's connection
    // Reset runs in both SetUp and TearDown, so each test starts from defaults whatever the
    // previous test left behind.
    Reset();
  }
  void TearDown() override {
    Reset();
    SocketShutdown();
    unsetenv("KALVORIA_SERVER_HOST");
    unsetenv("KALVORIA_SERVER_PORT");
  }
  // Each global that the account actions read or write is replaced by a default-built value.
  // ResetQueues empties the outgoing queue, so a length check of 0 means the action itself sent
  // nothing.
  static void Reset() {
    Forms().UnloadAll();
    AssumeEveryWindowHasAView();
    Dialogs().Clear();
    Process() = ProcessState{};
    Session() = SessionState{};
    Account() = AccountData{};
    Connection().LoginMode = 0;
    AccountWindow() = AccountView{};
    AccountWindowState() = AccountWindowExtras{};
    NewAccountWindow() = NewAccountView{};
    CreationWindowState() = CreationExtras{};
    CharacterCreationWindow() = CharacterCreationView{};
    ResetQueues();
  }

  // Both members are built before SetUp runs, so peer_.Port() already holds the port that SetUp
  // exports.
  TempProgramFolder folder_;
  ScriptedPeer peer_;
};

TEST_F(AccountActionsTest, TheExitCaptionAsksFirst) {
  Process().RunFlag = true;
  AskToLeave();
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "\xC2\xBF" "Desea cerrar Kalvoria MO?");
  EXPECT_EQ(Dialogs().TopMessage()->buttons, MsgBoxButtons::YesNo);
  // A No answer leaves RunFlag set. Only the later Yes answer clears it.
  Dialogs().Answer(MsgBoxResult::No);
  EXPECT_TRUE(Process().RunFlag);
  AskToLeave();
  Dialogs().Answer(MsgBoxResult::Yes);
  EXPECT_FALSE(Process().RunFlag);
}

TEST_F(AccountActionsTest, SecretChangesRefuseADifferentRepeatAndOtherwiseWriteAndClose) {
  struct Case {
    FormId form;
    SecretChangeView& (*view)();
    void (*accept)();
    const char* mismatch;
    uint8_t id;
  };
  // The password and PIN windows share one view type, one title and one flow. Only the mismatch
  // text and the first byte of what they queue differ.
  const Case cases[] = {
      {FormId::frmNewPassword, PasswordChangeWindow, AcceptPasswordChange,
       "Las contrase\xC3\xB1" "as no coinciden", 130},
      {FormId::frmNewpin, PinChangeWindow, AcceptPinChange, "Las claves no coinciden", 131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FormName(c.form)));
    Forms().ShowModal(c.form, FormId::frmMain);
    // The boxes hold the old value, the new one and its repeat. "nueva" and "Nueva" differ only in
    // case, so a refusal here shows that the comparison is case-sensitive.
    c.view() = SecretChangeView{{"vieja", "nueva", "Nueva"}};
    c.accept();
    ASSERT_NE(Dialogs().TopMessage(), nullptr);
    EXPECT_EQ(Dialogs().TopMessage()->text, c.mismatch);
    EXPECT_EQ(Dialogs().TopMessage()->title, "Cambiar Contrase\xC3\xB1" "a");
    EXPECT_EQ(Dialogs().TopMessage()->icon, MsgBoxIcon::Critical);
    EXPECT_TRUE(Forms().IsVisible(c.form));
    EXPECT_EQ(OutgoingQueue().Length(), 0);
    Dialogs().Clear();

    // With the repeat matching, the window unloads and a message is queued without any dialog.
    c.view().boxes[2] = "nueva";
    c.accept();
    EXPECT_TRUE(Dialogs().Empty());
    EXPECT_FALSE(Forms().IsLoaded(c.form));
    ASSERT_GT(OutgoingQueue().Length(), 0);
    EXPECT_EQ(OutgoingQueue().PeekByte(), c.id);
    EXPECT_EQ(c.view().boxes[0], "");  // nothing secret kept once the window is gone
    // The queue is emptied so that the next case's PeekByte sees that case's own message.
    ResetQueues();
  }
}

TEST_F(AccountActionsTest, TheChosenClassShowsItsWholeDescription) {
  struct Row {
    int position;
    const char* begins;
    size_t length;
  };
  const Row rows[] = {
      {0, "Mago : Es la clase por excelencia preferida por muchos de los jugadores.", 485},
      {4, "Ladr\xC3\xB3n: Sigiloso delincuente.", 599},
  };
  LoadCharacterCreation();
  // CharClass counts from 1: list position 0 gives class 1, and position 4 gives class 5.
  EXPECT_EQ(Account().CharClass, 2);  // "Clerigo" preselected
  for (const Row& row : rows) {
    SCOPED_TRACE(row.begins);
    SelectCreationClass(row.position);
    ASSERT_EQ(Account().CharClass, row.position + 1);
    const std::string& shown = ClassDescription(Account().CharClass);
    EXPECT_EQ(shown.rfind(row.begins, 0), 0u);
    // CharCount is compared rather than byte size because the texts contain multi-byte UTF-8
    // letters, so the expected lengths count characters.
    EXPECT_EQ(CharCount(shown), row.length);
    const size_t advantages = shown.find("\r\nVentajas:");
    EXPECT_NE(advantages, std::string::npos);
    EXPECT_GT(shown.find("\r\nDesventajas:"), advantages);
  }
}

TEST_F(AccountActionsTest, PlayAndRemoveWithoutSelectionAsk) {
  Forms().Show(FormId::FrmCuenta);
  // With no character selected, playing and removing show the same prompt.
  for (void (*action)() : {PlaySelectedCharacter, RemoveSelectedCharacter}) {
    action();
    ASSERT_NE(Dialogs().TopMessage(), nullptr);
    EXPECT_EQ(Dialogs().TopMessage()->text, "Selecciona el personaje al que deseas entrar.");
    Dialogs().Clear();
  }
}

TEST_F(AccountActionsTest, PlayingWithAnotherNameDoesNothing) {
  AccountWindow().Characters = {"Gandalf"};
  Session().AccountCharacterList[0] = {"Gandalf", 1, 1, 1, 0};
  SelectAccountCharacter(0);
  // LoginMode is zeroed after selection, so any change can only come from PlaySelectedCharacter.
  Connection().LoginMode = 0;
  PlaySelectedCharacter();
  // The answer must repeat the selected name. A different name, or a cancelled input (nullopt)
  // below, leaves LoginMode at 0.
  Dialogs().AnswerInput("Saruman");
  EXPECT_EQ(Connection().LoginMode, 0);
  PlaySelectedCharacter();
  Dialogs().AnswerInput(std::nullopt);
  EXPECT_EQ(Connection().LoginMode, 0);
}

TEST_F(AccountActionsTest, ANewAccountRefusalKeepsTheWindowAndASuccessReturnsToConnect) {
  Forms().Show(FormId::FrmNuevaCuenta);
  // The comma in the name is enough to refuse. Every field is kept so that the user can correct
  // just the name.
  NewAccountWindow() = NewAccountView{"ju,an", {"clave", "clave"}, "a@b.c", "1234"};
  CreateAccount();
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text,
            "Nombre inv\xC3\xA1lido. El caract\xC3\xA9r , no est\xC3\xA1 permitido.");
  EXPECT_TRUE(Forms().IsVisible(FormId::FrmNuevaCuenta));
  EXPECT_EQ(NewAccountWindow().txtName, "ju,an");
  Dialogs().Clear();

  NewAccountWindow().txtName = "juan";
  CreateAccount();
  EXPECT_TRUE(Dialogs().Empty());
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmNuevaCuenta));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
  // Success does not send right away. The client first connects to the peer, and only once the
  // peer has accepted does the queued account message arrive.
  ASSERT_TRUE(PumpUntil(Pass, [] { return GameSocket()->IsConnected(); }));
  ASSERT_TRUE(peer_.Accept());
  // The sent order (name, password, "1234", email) differs from the view's field order.
  const std::vector<uint8_t> expected = AccountMessage({"Create$Account", "juan", "clave", "1234", "a@b.c"});
  // Waiting for at least the expected size and then comparing the whole vector also catches any
  // extra trailing bytes.
  ASSERT_TRUE(PumpUntil(Pass, [&] { return peer_.Received().size() >= expected.size(); }));
  EXPECT_EQ(peer_.Received(), expected);
}

}  // namespace
}  // namespace kal::test
