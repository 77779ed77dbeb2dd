// F10 on the game window over a real loopback connection: the report the server gets,
// byte for byte, and the console line the player reads.
#include <string>
#include <vector>

#include "capture/photo_reports.h"
#include "core/action_timer.h"
#include "core/console.h"
#include "core/custom_keys.h"
#include "core/forms.h"
#include "core/session_state.h"
#include "engine/characters.h"
#include "engine/dialogs.h"
#include "engine/tile_engine.h"
#include "net/connection_open.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/end_of_connection.h"
#include "net/queues.h"
#include "support/fake_clock.h"
#include "ui/game/main_window.h"
#include "game/main_window_input.h"
#include "ui_platform/loopback_ui_test.h"

namespace kal::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Message 138 with its text: a 16-bit little-endian length, then the bytes.
Bytes Denunciar(const std::string& text) {
  Bytes out(text.size() + 3);
  out[0] = 138;
  out[1] = static_cast<uint8_t>(text.size() & 0xFF);
  out[2] = static_cast<uint8_t>(text.size() >> 8);
  for (size_t i = 0; i < text.size(); ++i) out[i + 3] = static_cast<uint8_t>(text[i]);
  return out;
}

class PhotoReportKeyTest : public LoopbackUiTest {
 protected:
  void SetUp() override {
    LoopbackUiTest::SetUp();
    RegisterMainWindow();
    MainEnvironment().AppActive = [] { return true; };
    Session() = SessionState{};
    Session().LoggedIn = true;
    Session().UserPosition = {50, 50};
    MainInput() = MainWindowInput{};
    CustomKeys().LoadDefaults();
    ResetCharacters();
    OverheadDialogs().RemoveAllDialogs();
    Engine().MinWalkX = 9;
    Engine().MinWalkY = 7;
    InitActionTimers(ActionTimers());
    InitPhotoReports();
    MainConsole().Clear();
    ConnectToPeer();
    Forms().Show(FormId::frmMain);
    Frames(2);
  }
  void TearDown() override {
    LoopbackUiTest::TearDown();
    MainConsole().Clear();
  }

  // What the peer receives for one F10 press; a closing marker tells when it all arrived.
  Bytes PressF10() {
    return SentBy([] { Tap(SDLK_F10, SDL_SCANCODE_F10); }, Denunciar("fin"));
  }

  static std::string LastLine() {
    const std::string text = MainConsole().Text();
    const size_t start = text.rfind("\r\n");
    return start == std::string::npos ? text : text.substr(start + 2);
  }

  static void Says(int index, const char* name, int x, int y, const char* speech) {
    Character& c = CharacterAt(index);
    c.InUse = 1;
    c.TileX = x;
    c.TileY = y;
    c.DisplayName = name;
    if (index > HighestCharIndex()) HighestCharIndex() = static_cast<int16_t>(index);
    OverheadDialogs().CreateDialog(speech, index, 0xFFFFFF);
  }

  FakeClock clock_{200000};
};

TEST_F(PhotoReportKeyTest, ReportsOnScreenInsultsOnceAMinute) {
  const char* kSent = "La FotoDenuncia fue sacada correctamente.";
  const char* kNobody = "Nadie te esta insultando. Las FotoDenuncias solo sirven para denunciar agravios.";
  const char* kLimit =
      "Haz alcanzado el m\xC3\xA1ximo de envio de 1 FotoDenuncia por minuto. "
      "Esper\xC3\xA1 unos instantes y volve a intentar.";

  Says(2, "Pedro", 55, 50, "sos un manco");
  Says(3, "Lejano", 60, 50, "sos un manco");  // ten columns away
  EXPECT_EQ(PressF10(), Denunciar("[FOTODENUNCIAS] : ,Pedro : sos un manco"));
  EXPECT_EQ(LastLine(), kSent);
  EXPECT_EQ(MainConsole().Runs().back().color, RGB(0, 200, 200));

  clock_.Advance(30000);
  EXPECT_EQ(PressF10(), Bytes{});
  EXPECT_EQ(LastLine(), kLimit);

  clock_.Advance(31000);
  OverheadDialogs().RemoveAllDialogs();
  EXPECT_EQ(PressF10(), Bytes{});
  EXPECT_EQ(LastLine(), kNobody);
  EXPECT_EQ(MainConsole().Runs().back().color, RGB(0, 200, 200));

  // Finding nothing did not start the minute: the next insult goes out at once.
  Says(2, "Pedro", 55, 50, "escabeche");
  EXPECT_EQ(PressF10(), Denunciar("[FOTODENUNCIAS] : ,Pedro : escabeche"));
  EXPECT_EQ(LastLine(), kSent);
}

}  // namespace
}  // namespace kal::test
