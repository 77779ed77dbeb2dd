// The account windows over a headless window and a real loopback connection: keystrokes
// in the connect window reach the peer as the exact login message, the peer's character
// list fills the account window, and the game start shows the game window.
#include <fstream>
#include <sstream>

#include "audio/audio.h"
#include "audio/fake_audio_device.h"

#include "core/game_tables_fixed.h"
#include "core/remembered_account.h"
#include "core/session_state.h"
#include "core/views/account_creation.h"
#include "core/views/account_windows.h"
#include "core/views/misc_views.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "net/end_of_connection.h"
#include "net/handlers/register_all_handlers.h"
#include "net/messages/server_player.h"
#include "net/messages/server_session.h"
#include "net/queues.h"
#include "net/wire.h"
#include "protocol/account_data.h"
#include "account/account_actions.h"
#include "ui/account/account_views.h"
#include "ui_platform/loopback_ui_test.h"

namespace kal::test {
namespace {

// An ASCIIString: its length as a little-endian Integer, then its bytes.
void AppendText(std::vector<uint8_t>& bytes, std::string_view text) {
  // The length goes low byte first, then high byte, so only texts under 65536 bytes are encoded
  // exactly.
  bytes.push_back(static_cast<uint8_t>(text.size() & 0xFF));
  bytes.push_back(static_cast<uint8_t>(text.size() >> 8));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// Builds the exact bytes the peer must receive: the fixed four-byte prefix, then each text with
// its length before it.
std::vector<uint8_t> AccountMessage(std::initializer_list<std::string_view> texts) {
  std::vector<uint8_t> bytes = {123, 0, 5, 6};
  for (std::string_view text : texts) AppendText(bytes, text);
  return bytes;
}

class AccountFlowTest : public LoopbackUiTest {
 protected:
  // Registers views, handlers and constant tables once per process, then resets the session and
  // account data before each test.
  void SetUp() override {
    LoopbackUiTest::SetUp();
    static const bool registered = [] {
      RegisterAccountViews();
      RegisterAllHandlers();
      InitConstantTables();
      Forms().SetHasView(FormId::frmMain);  // entered, though this test draws only the way in
      return true;
    }();
    (void)registered;
    Session() = SessionState{};
    Account() = AccountData{};
  }
  bool PassUntil(const std::function<bool()>& done) { return PumpUntil(Pass, done); }

  // Waits until the peer holds exactly `expected` after what it had already.
  void ExpectReceived(size_t before, const std::vector<uint8_t>& expected) {
    // Waits until at least the expected count has arrived after `before`, then compares everything
    // past `before`, so extra bytes also fail.
    ASSERT_TRUE(PumpUntil(Pass, [&] { return peer_.Received().size() >= before + expected.size(); }));
    const std::vector<uint8_t>& got = peer_.Received();
    EXPECT_EQ(std::vector<uint8_t>(got.begin() + static_cast<long>(before), got.end()), expected);
  }
};

// The connect window's buttons: picture files under the resource folder, or plain buttons.
class ConnectButtonsTest : public AccountFlowTest {
 protected:
  // One pure colour per button picture, so a single pixel shows which picture is drawn.
  static constexpr uint32_t kNormal = 0x0000FF, kRollOver = 0x00FF00, kClick = 0xFF0000;

  void SetUp() override {
    AccountFlowTest::SetUp();
    // A click.Wav file lets Audio initialise on the fake device and play the button's click sound.
    std::filesystem::create_directories(folder_ / "WAV");
    std::ofstream(folder_ / "WAV" / "click.Wav") << "x";
    ASSERT_TRUE(Audio().Initialize(&sound_, folder_ / "WAV", folder_));
  }
  void TearDown() override {
    AccountFlowTest::TearDown();
    Audio().Release();
  }

  void WritePicture(const std::string& name, uint32_t rgb) {
    std::filesystem::create_directories(folder_ / "RECURSOS");
    // 240 by 34 pixels matches the connect button's 280..520 by 402..436 area; the fill is opaque
    // in ARGB8888.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 240, 34, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF000000u | rgb);
    SDL_SaveBMP(s, (folder_ / "RECURSOS" / name).c_str());  // read by its content, whatever the name says
    SDL_FreeSurface(s);
  }
  // One frame with the pointer at (x, y) of the window.
  void PointerFrame(float x, float y, bool down) {
    // The hook runs before the UI frame, so that frame sees the pointer position and the left
    // button state.
    SetBeforeUiFrame([x, y, down] {
      ImGui::GetIO().MousePos = ImVec2(x, y);
      ImGui::GetIO().MouseDown[0] = down;
    });
    Pass();
  }
  uint32_t PixelAt(int x, int y) {
    uint32_t pixel = 0;
    const SDL_Rect r{x, y, 1, 1};
    // Reads one pixel from the renderer and drops the alpha byte, leaving the RGB to compare with
    // the picture colours.
    SDL_RenderReadPixels(window_->Renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel & 0xFFFFFF;
  }
  int ClickSounds() {
    int playing = 0;
    // Counts the voices playing, then finishes them all, so each call counts only sounds started
    // since the previous call.
    for (auto& voice : sound_.voices) playing += voice.status == VoiceStatus::Playing;
    sound_.FinishAll();
    return playing;
  }
  // Clicks the connect button (280..520 x 402..436) and returns the picture shown at each
  // step: pointer on it, pressed, released.
  std::vector<uint32_t> ClickConnect() {
    std::vector<uint32_t> shown;
    // Starting with the pointer away from the button makes the first move an entry onto it, which
    // is what shows the rollover picture.
    PointerFrame(5, 5, false);
    for (auto [x, y, down] : {std::tuple{300.f, 410.f, false}, {301.f, 411.f, true}, {301.f, 411.f, false}}) {
      PointerFrame(x, y, down);
      PointerFrame(x, y, down);  // the picture follows the event on the next frame
      // (480, 430) lies inside the button area, so it samples the picture the button is showing.
      shown.push_back(PixelAt(480, 430));
    }
    return shown;
  }

  test::FakeAudioDevice sound_;
};

TEST_F(ConnectButtonsTest, PicturesFollowThePointerAndAClickLogsIn) {
  WritePicture("BotonConectar.jpg", kNormal);
  WritePicture("BotonConectarRollover.jpg", kRollOver);
  WritePicture("BotonConectarClick.jpg", kClick);
  Forms().Show(FormId::frmConnect);
  ConnectWindow().txtNombre = "juan";
  ConnectWindow().txtPasswd = "clave";
  PointerFrame(5, 5, false);
  // With the pointer away, the normal picture is drawn.
  EXPECT_EQ(PixelAt(480, 430), kNormal);
  EXPECT_EQ(ClickConnect(), (std::vector<uint32_t>{kRollOver, kClick, kRollOver}));
  // A single click plays exactly one sound.
  EXPECT_EQ(ClickSounds(), 1);
  EXPECT_EQ(Connection().LoginMode, kLoginAccount);
  ASSERT_TRUE(PumpUntil(Pass, [] { return GameSocket()->IsConnected(); }));
  ASSERT_TRUE(peer_.Accept());
  ExpectReceived(0, AccountMessage({"Login$Account", "juan", "clave"}));
}

TEST_F(ConnectButtonsTest, WithoutPicturesAPlainButtonLogsIn) {
  Forms().Show(FormId::frmConnect);
  ConnectWindow().txtNombre = "ana";
  ConnectWindow().txtPasswd = "otra";
  const std::vector<uint32_t> shown = ClickConnect();
  // With no picture files, none of the three colours appears at the sample pixel, yet the plain
  // button still sends the same login.
  for (uint32_t pixel : shown)
    for (uint32_t picture : {kNormal, kRollOver, kClick}) EXPECT_NE(pixel, picture);
  EXPECT_EQ(Connection().LoginMode, kLoginAccount);
  ASSERT_TRUE(PumpUntil(Pass, [] { return GameSocket()->IsConnected(); }));
  ASSERT_TRUE(peer_.Accept());
  ExpectReceived(0, AccountMessage({"Login$Account", "ana", "otra"}));
}

TEST_F(AccountFlowTest, KeystrokesLogInThenTheListFillsTheAccountWindowThenTheGameStarts) {
  Forms().Show(FormId::frmConnect);
  Frames(2);  // the account box takes the keyboard
  Type("juan");
  // Tab moves the keyboard from the account box to the password box; Enter then logs in.
  Tap(SDLK_TAB, SDL_SCANCODE_TAB);
  Type("cl@ve");
  EXPECT_EQ(ConnectWindow().txtNombre, "juan");
  EXPECT_EQ(ConnectWindow().txtPasswd, "cl@ve");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);

  EXPECT_EQ(Connection().LoginMode, kLoginAccount);
  ASSERT_TRUE(PumpUntil(Pass, [] { return GameSocket()->IsConnected(); }));
  ASSERT_TRUE(peer_.Accept());
  ExpectReceived(0, AccountMessage({"Login$Account", "juan", "cl@ve"}));

  // Unticked: nothing remembered, "0" in the three keys.
  std::ifstream in(ResolvePath(kRememberedAccountFile), std::ios::binary);
  std::stringstream stored;
  stored << in.rdbuf();
  // The remembered-account file holds NAME=0 and PASSWD=0 and never the typed password.
  EXPECT_NE(stored.str().find("NAME=0"), std::string::npos) << stored.str();
  EXPECT_NE(stored.str().find("PASSWD=0"), std::string::npos);
  EXPECT_EQ(stored.str().find("cl@ve"), std::string::npos);

  MsgAccountCharacters list;
  // Unused entries are named "0", which the window shows as "(Vacio)"; only entries 0 and 2 carry
  // characters.
  for (auto& entry : list.Entries) entry.Name = "0";
  list.Entries[0] = {"Gandalf", 0, 1, 33, 2};
  list.Entries[2] = {"Bilbo", 0, 9, 5, 4};
  peer_.Send(EncodeMessage(list));
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::FrmCuenta); }));
  const std::vector<std::string> expected = {"Gandalf", "(Vacio)", "Bilbo",   "(Vacio)",
                                             "(Vacio)", "(Vacio)", "(Vacio)", "(Vacio)"};
  EXPECT_EQ(AccountWindow().Characters, expected);
  Frames(2);

  // Character creation rolls at once, and creates on the open connection.
  size_t before = peer_.Received().size();
  OpenCharacterCreation();
  // Opening character creation sends a one-byte request on the open connection at once.
  ExpectReceived(before, {14});
  peer_.Send(EncodeMessage(MsgRolledAttributes{{15, 16, 17, 18, 19}}));
  // Waits until the last rolled value, 19, shows in the creation window.
  ASSERT_TRUE(PassUntil([] { return CharacterCreationWindow().Attributes[5] == "19"; }));
  CreationWindowState().txtNombre = "Ana";
  SelectCreationRace(0);
  Frames(1);
  EXPECT_EQ(CreationWindowState().lblModRaza[0], "+0");
  EXPECT_EQ(CreationWindowState().lblAtributoFinal[4], "19");
  // Creating with no gender chosen only raises the message dialog; the dialog is cleared before
  // retrying.
  CreateCharacter();
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "Seleccione el sexo del personaje.");
  Dialogs().Clear();
  SelectCreationGender(1);
  before = peer_.Received().size();
  CreateCharacter();
  std::vector<uint8_t> create = AccountMessage({"CreateChar$Account", "juan", "cl@ve", "Ana"});
  // The create request is the account message with account, password and character name, followed
  // by three more bytes.
  create.insert(create.end(), {2, 1, 2});
  ExpectReceived(before, create);
  BackToAccountWindow();
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmCrearPersonaje));

  // Selecting entry 0 fills the class, race and level labels from the list, and playing asks for
  // the nick in an input dialog; the answer is sent verbatim.
  SelectAccountCharacter(0);
  EXPECT_EQ(AccountWindowState().lblClase, "Clase: Mago");
  EXPECT_EQ(AccountWindowState().lblRaza, "Raza: Elfo");
  EXPECT_EQ(AccountWindowState().lblNivel, "Nivel: 33");
  PlaySelectedCharacter();
  ASSERT_NE(Dialogs().TopInput(), nullptr);
  EXPECT_EQ(Dialogs().TopInput()->prompt,
            "Ingrese como le gustar\xC3\xAD" "a que su nick luzca ACTUALMENTE LUCE: 'Gandalf '");
  before = peer_.Received().size();
  Dialogs().AnswerInput("GANDALF");
  ExpectReceived(before, AccountMessage({"LoginChar$Account", "juan", "cl@ve", "GANDALF"}));

  peer_.Send(EncodeMessage(MsgGameStart{0}));
  // The game start shows frmMain and unloads both the account and connect windows.
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmMain); }));
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCuenta));
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmConnect));
}

// A slow frame sees a fast typist's account, Tab, password and Enter in one batch of
// events: each box still gets what was typed for it, and Enter logs in with both.
TEST_F(AccountFlowTest, EverythingTypedWithinOneFrameLandsInItsBox) {
  Forms().Show(FormId::frmConnect);
  Frames(2);
  // Pushes each character as its own text-input event before any frame runs, so a single pump
  // receives all of them in one batch.
  const auto text = [](const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, typed, sizeof e.text.text);
    SDL_PushEvent(&e);
  };
  for (const char c : std::string("juan")) text(std::string(1, c).c_str());
  PushKey(SDLK_TAB, SDL_SCANCODE_TAB, true);
  PushKey(SDLK_TAB, SDL_SCANCODE_TAB, false);
  for (const char c : std::string("clave")) text(std::string(1, c).c_str());
  PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, true);
  PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, false);
  // The boxes are checked before the connection is asserted, so their contents are reported even
  // when connecting fails.
  const bool connected = PumpUntil(Pass, [] { return GameSocket()->IsConnected(); });
  EXPECT_EQ(ConnectWindow().txtNombre, "juan");
  EXPECT_EQ(ConnectWindow().txtPasswd, "clave");
  ASSERT_TRUE(connected);
  ASSERT_TRUE(peer_.Accept());
  ExpectReceived(0, AccountMessage({"Login$Account", "juan", "clave"}));
}

TEST_F(AccountFlowTest, ARememberedAccountFillsTheBoxesOnActivation) {
  // A saved account with the tick on fills both boxes and sets checkrecu on the first frame after
  // Show.
  ASSERT_TRUE(SaveRememberedAccount(true, "ana", "secreta"));
  Forms().Show(FormId::frmConnect);
  Frames(1);
  EXPECT_TRUE(ConnectWindow().checkrecu);
  EXPECT_EQ(ConnectWindow().txtNombre, "ana");
  EXPECT_EQ(ConnectWindow().txtPasswd, "secreta");
}

}  // namespace
}  // namespace kal::test
