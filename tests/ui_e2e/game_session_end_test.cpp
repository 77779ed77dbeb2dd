// The end of a game as a player meets it, headless against the demo server: a clan member
// arms a spell, turns clan talk on and types a line he never sends; the connection is lost;
// another character, of no clan, logs in and finds nothing of that game.
#include <string>

#include "core/console.h"
#include "core/dialogs.h"
#include "engine/dialogs.h"
#include "ui_e2e/game_e2e_fixture.h"

namespace kal::test {
namespace {

namespace L = main_layout;

class GameSessionEndTest : public GameE2eTest {
 protected:
  // Combat mode, the spells face, the first spell picked and "Lanzar": the cast waits for
  // its target's click.
  static void ArmTheFirstSpell() {
    Tap(SDLK_c, SDL_SCANCODE_C);
    ClickOn(FormId::frmMain, L::kSpellsTab);
    ASSERT_TRUE(PassUntil([] { return !MainView().SpellList.empty(); }));
    ClickIn(FormId::frmMain, float(L::kSpellList.x + 30), float(L::kSpellList.y + 8));
    ASSERT_EQ(MainMouse().SelectedSpell, 0);
    ASSERT_TRUE(PassUntil([] { return ActionTimers().Check(kSlotAimedWork, false); }));
    ClickOn(FormId::frmMain, L::kCast);
    ASSERT_TRUE(MainMouse().CastClickArmed);
    ASSERT_TRUE(PassUntil([] { return MainView().CrosshairPointer; }));
  }
  // The server goes away under the game and comes back on another port, its characters saved.
  void LoseTheConnection() {
    server_.reset();
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmConnect) && !Forms().IsVisible(FormId::frmMain); }));
    while (Dialogs().TopMessage()) Dialogs().Answer(MsgBoxResult::OK);
    server_ = std::make_unique<DemoServer>(DemoWorldFolder::Get().Path(), folder_ / "cuentas.db");
    setenv("KALVORIA_SERVER_PORT", std::to_string(server_->Port()).c_str(), 1);
  }
  static std::string OwnSpeech() {
    const OverheadDialog* said = OverheadDialogs().Find(OwnCharIndex());
    std::string text;
    if (said)
      for (const std::string& line : said->Lines) text += line;
    return text;
  }
};

TEST_F(GameSessionEndTest, TheNextCharacterFindsNothingOfTheLostGameAndTalksPlainly) {
  server::CharacterRecord marco = NewCharacter("Marco", 54, 60);  // the Romanos' leader
  marco.Spells = {1};
  StoreCharacter("marco", marco);
  StoreCharacter("ana", NewCharacter("Ana", 50, 60));

  EnterTheWorld("marco", "Marco");
  ArmTheFirstSpell();
  ClickOn(FormId::frmMain, L::kClanChat);
  ASSERT_TRUE(MainInput().ClanTalkMode);
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Frames(2);
  Type("abc");
  Frames(2);
  ASSERT_EQ(MainInput().BoxText, "abc");

  LoseTheConnection();
  EnterTheWorld("ana", "Ana");
  const MainWindowInput& in = MainInput();
  EXPECT_EQ(in.OpenBox, TalkBox::None);
  EXPECT_EQ(in.BoxText, "");
  EXPECT_EQ(in.TalkText, "");
  EXPECT_FALSE(in.ClanTalkMode);
  EXPECT_FALSE(in.BoxHasKeyboard);
  EXPECT_NE(in.Focus, MainFocus::Box);
  const MainWindowMouse& mouse = MainMouse();
  EXPECT_FALSE(mouse.ClanButtonLit);
  EXPECT_FALSE(mouse.CastClickArmed);
  EXPECT_FALSE(mouse.SpellsFaceShown);
  EXPECT_EQ(mouse.SelectedSpell, -1);
  EXPECT_FALSE(MainView().CrosshairPointer);
  EXPECT_EQ(Session().PendingAction, 0);

  // Her first Enter opens her own box, and her line is said aloud, not sent to a clan.
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Frames(2);
  Type("hola");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  const std::string refused = "No perteneces a ning\xC3\xBAn clan.";
  ASSERT_TRUE(PassUntil([&] {
    return !OwnSpeech().empty() || MainConsole().Text().find(refused) != std::string::npos;
  }));
  EXPECT_NE(OwnSpeech().find("hola"), std::string::npos) << OwnSpeech();
  EXPECT_EQ(MainConsole().Text().find(refused), std::string::npos) << MainConsole().Text();
}

}  // namespace
}  // namespace kal::test
