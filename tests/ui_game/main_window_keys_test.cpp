// The game window's keys over a headless window and a real loopback connection: each key
// with the default bindings reaches the peer as its exact message, or as nothing.
#include <vector>

#include "core/action_timer.h"
#include "core/custom_keys.h"
#include "core/forms.h"
#include "core/session_state.h"
#include "core/settings_files.h"
#include "core/views/main_window_view.h"
#include "core/views/misc_views.h"
#include "engine/characters.h"
#include "engine/map.h"
#include "engine/tile_engine.h"
#include "net/connection_open.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/end_of_connection.h"
#include "net/queues.h"
#include "net/wire.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_party_duel.h"
#include "protocol/messages/client_status.h"
#include "support/fake_clock.h"
#include "core/custom_messages.h"
#include "ui/game/custom_keys_window.h"
#include "ui/game/main_window.h"
#include "ui/message_window_view.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "ui_platform/loopback_ui_test.h"

namespace kal::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Appends b to a copy of a and returns it, so an expected batch of two messages from one key reads
// as EncodeMessage(x) + EncodeMessage(y).
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each test starts logged in with the default key bindings and fresh action timers. The own
// character 1 stands on tile 50,50 and faces 3. A loopback peer is connected and the game window
// is shown.
class MainWindowKeysTest : public LoopbackUiTest {
 protected:
  void SetUp() override {
    LoopbackUiTest::SetUp();
    RegisterMainWindow();
    // The window treats itself as the active app. ShiftHeld reads SDL's live modifier state, so a
    // Tap with shift, as in AttackIntervals, is seen as Shift held.
    MainEnvironment().AppActive = [] { return true; };
    MainEnvironment().ShiftHeld = [] { return SDL_GetModState() & KMOD_SHIFT; };
    Session() = SessionState{};
    Session().LoggedIn = true;
    Session().UserPosition = {50, 50};
    MainInput() = MainWindowInput{};
    CustomKeys().LoadDefaults();
    MapTiles().Clear();
    ResetCharacters();
    // The character created at index 1 on tile 50,50 must match UserPosition and OwnCharIndex,
    // because the movement checks read the character and the map tile.
    CreateCharacter(1, 1, 1, 3, 50, 50, 0, 0, 0);
    OwnCharIndex() = 1;
    // With no scroll in progress, the first movement poll of a test is not held back.
    Engine().ViewScrolling = false;
    // Fresh timers give the interval checks a known start; the tests then advance clock_ past each
    // interval before acting.
    InitActionTimers(ActionTimers());
    ConnectToPeer();
    Forms().Show(FormId::frmMain);
    Frames(2);
  }
  // Everything the peer receives after `action`, a talk line closing the batch.
  Bytes SentBy(const std::function<void()>& action) { return LoopbackUiTest::SentBy(action, kMarker); }

  // One key event and one frame, so the window has seen the key go down or up before the caller
  // polls the movement keys.
  static void Hold(SDL_Keycode key, SDL_Scancode code, bool down) {
    PushKey(key, code, down);
    Frames(1);
  }

  // The pointer as the window system moves it: at a place of the game window, with the left
  // or the right button held, for one frame.
  static void PointerAt(ImVec2 at, bool left = false, bool right = false) {
    // The hook sets the pointer before each UI frame. Tests that use it clear it with
    // SetBeforeUiFrame(nullptr) at their end.
    SetBeforeUiFrame([=] {
      ImGui::GetIO().MousePos = at;
      ImGui::GetIO().MouseDown[0] = left;
      ImGui::GetIO().MouseDown[1] = right;
    });
    Frames(1);
  }
  // A click is two frames at the same place: the first with the button held, the second with both
  // buttons up.
  static void ClickAt(ImVec2 at, bool right = false) {
    PointerAt(at, !right, right);
    PointerAt(at);
  }

  // SentBy sends this talk line after the action and keeps only the bytes the peer got before it.
  const Bytes kMarker = EncodeMessage(ClientTalk{"fin"});
  FakeClock clock_;
};

// Each case resets the position and faces 3 (not east). It blocks the east tile 51,50 only where
// the case says, and advances the clock 100 ms to clear the movement interval. A free north tile
// walks with heading 1. A blocked east tile, or an immobilized character, turns to heading 2
// instead of stepping.
TEST_F(MainWindowKeysTest, MovementKeysWalkTurnOrStayQuiet) {
  const Bytes walkNorth = EncodeMessage(ClientWalk{1});
  const Bytes turnEast = EncodeMessage(ClientTurn{2});
  const struct {
    const char* what;
    SDL_Keycode key;
    SDL_Scancode code;
    bool blockTarget;
    bool immobilized;
    Bytes expected;
  } cases[] = {
      {"free tile north", SDLK_UP, SDL_SCANCODE_UP, false, false, walkNorth},
      {"blocked tile east turns", SDLK_RIGHT, SDL_SCANCODE_RIGHT, true, false, turnEast},
      {"immobilized turns", SDLK_RIGHT, SDL_SCANCODE_RIGHT, false, true, turnEast},
  };
  for (const auto& c : cases) {
    Session().UserPosition = {50, 50};
    Session().UserImmobilized = c.immobilized;
    MapTiles()(51, 50).IsBlocked = c.blockTarget;
    // 50,49 is the tile north of the start and stays free for the walking case.
    MapTiles()(50, 49).IsBlocked = false;
    CharacterAt(1).Facing = 3;
    Engine().ViewScrolling = false;
    clock_.Advance(100);
    const Bytes sent = SentBy([&] {
      Hold(c.key, c.code, true);
      PollMovementKeys();
      Hold(c.key, c.code, false);
    });
    EXPECT_EQ(sent, c.expected) << c.what;
  }
  // Facing east already: a blocked step sends nothing at all.
  CharacterAt(1).Facing = 2;
  MapTiles()(51, 50).IsBlocked = true;
  clock_.Advance(100);
  EXPECT_EQ(SentBy([&] {
              Hold(SDLK_RIGHT, SDL_SCANCODE_RIGHT, true);
              PollMovementKeys();
              Hold(SDLK_RIGHT, SDL_SCANCODE_RIGHT, false);
            }),
            Bytes{});
}

// The step is shown before any answer from the server: Y goes from 50 to 49 and the view starts
// scrolling. The poll 60 ms later finds the scroll still running and sends no second walk.
TEST_F(MainWindowKeysTest, AStepMovesAtOnceAndTheNextPollWaitsForTheScroll) {
  clock_.Advance(100);
  const Bytes sent = SentBy([&] {
    Hold(SDLK_UP, SDL_SCANCODE_UP, true);
    PollMovementKeys();
    clock_.Advance(60);
    PollMovementKeys();  // still scrolling: no second step
    Hold(SDLK_UP, SDL_SCANCODE_UP, false);
  });
  EXPECT_EQ(sent, EncodeMessage(ClientWalk{1}));
  EXPECT_EQ(Session().UserPosition.Y, 49);
  EXPECT_TRUE(Engine().ViewScrolling);
}

// Tap presses and releases, and these keys act on the release. End sends two messages. F5 sends
// the duel key twice, once as a fixed key and once through its default binding. Digit 1 has no
// predefined line, so it sends nothing.
TEST_F(MainWindowKeysTest, FixedAndBoundKeysOnRelease) {
  const struct {
    const char* what;
    SDL_Keycode key;
    SDL_Scancode code;
    Bytes expected;
  } cases[] = {
      {"F1 level", SDLK_F1, SDL_SCANCODE_F1, EncodeMessage(ClientLevel{})},
      {"End meditates and toggles the status", SDLK_END, SDL_SCANCODE_END,
       EncodeMessage(ClientMeditar{}) + EncodeMessage(ClientStatusToggle{})},
      {"F6 meditates", SDLK_F6, SDL_SCANCODE_F6, EncodeMessage(ClientMeditar{})},
      {"C combat mode", SDLK_c, SDL_SCANCODE_C, EncodeMessage(ClientCombatModeToggle{})},
      {"a main-keyboard digit without a line", SDLK_1, SDL_SCANCODE_1, Bytes{}},
      {"F5 twice: fixed key and its binding", SDLK_F5, SDL_SCANCODE_F5,
       EncodeMessage(ClientDuelKey{}) + EncodeMessage(ClientDuelKey{})},
      {"F3 party key", SDLK_F3, SDL_SCANCODE_F3, EncodeMessage(ClientPartyAction{5})},
      {"F7 party invite", SDLK_F7, SDL_SCANCODE_F7, EncodeMessage(ClientPartyAction{1})},
  };
  for (const auto& c : cases) EXPECT_EQ(SentBy([&] { Tap(c.key, c.code); }), c.expected) << c.what;
}

// The first Enter opens the talk box, and two frames let its field take the keyboard. The second
// Enter sends the line by mode: a party message when PartyTalkMode is set, otherwise plain talk.
// An empty box only closes.
TEST_F(MainWindowKeysTest, TalkBoxSendsItsLineByMode) {
  const struct {
    const char* what;
    bool party;
    const char* typed;
    Bytes expected;
  } cases[] = {
      {"plain talk", false, "hola", EncodeMessage(ClientTalk{"hola"})},
      {"party", true, "hola", EncodeMessage(ClientPMsg{"hola"})},
      {"empty box only hides", false, "", Bytes{}},
  };
  for (const auto& c : cases) {
    MainInput().PartyTalkMode = c.party;
    const Bytes sent = SentBy([&] {
      Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
      ASSERT_EQ(MainInput().OpenBox, TalkBox::Talk) << c.what;
      Frames(2);
      if (*c.typed) Type(c.typed);
      Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    });
    EXPECT_EQ(sent, c.expected) << c.what;
    EXPECT_EQ(MainInput().OpenBox, TalkBox::None) << c.what;
  }
}

// The server's message window answers Enter and Escape like a message box: it goes, and
// the game does not act on the key too.
TEST_F(MainWindowKeysTest, TheServersMessageWindowTakesEnterAndEscape) {
  // In each case the message window is shown modally and takes the key. Nothing reaches the peer,
  // the window goes, and Enter does not also open the talk box behind it.
  RegisterMessageWindowView();
  const struct {
    const char* what;
    SDL_Keycode key;
    SDL_Scancode code;
  } cases[] = {
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER},
      {"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
  };
  for (const auto& c : cases) {
    MessageWindowView().Text = "La cuenta fue creada.";
    Forms().ShowModal(FormId::frmMensaje);
    Frames(2);
    EXPECT_EQ(SentBy([&] { Tap(c.key, c.code); }), Bytes{}) << c.what;
    Frames(1);
    EXPECT_FALSE(Forms().IsVisible(FormId::frmMensaje)) << c.what;
    EXPECT_EQ(MainInput().OpenBox, TalkBox::None) << c.what << ": the key was the message's";
  }
}

// The window sees every key before its talk box: while typing, the keys that need no box
// closed still act, and the movement keys walk unless "no walking while talking" holds
// the typed text back.
TEST_F(MainWindowKeysTest, TheWindowSeesKeysBeforeItsTalkBox) {
  // Only "option on" with real text holds the walk back; two blanks count as an empty box. F1
  // sends nothing while the box is open. The attack key still attacks after a 2000 ms wait.
  const Bytes walkNorth = EncodeMessage(ClientWalk{1});
  const struct {
    const char* what;
    bool noWalkWhileTalking;
    const char* typed;
    Bytes expected;
  } cases[] = {
      {"option off, text typed", false, "a", walkNorth},
      {"option on, empty box", true, "", walkNorth},
      {"option on, two blanks", true, "  ", walkNorth},
      {"option on, text typed", true, "a", Bytes{}},
  };
  for (const auto& c : cases) {
    Settings().walkClick.NoWalkWhileTalking = c.noWalkWhileTalking;
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    Frames(2);
    ASSERT_EQ(MainInput().OpenBox, TalkBox::Talk) << c.what;
    if (*c.typed) Type(c.typed);
    Session().UserPosition = {50, 50};
    // The walk in the previous case moved the character, so it is created again on 50,50.
    ResetCharacters();
    CreateCharacter(1, 1, 1, 3, 50, 50, 0, 0, 0);
    Engine().ViewScrolling = false;
    clock_.Advance(100);
    EXPECT_EQ(SentBy([&] {
                Hold(SDLK_UP, SDL_SCANCODE_UP, true);
                PollMovementKeys();
                Hold(SDLK_UP, SDL_SCANCODE_UP, false);
              }),
              c.expected)
        << c.what;
    EXPECT_EQ(SentBy([&] { Tap(SDLK_F1, SDL_SCANCODE_F1); }), Bytes{}) << c.what << ": F1 needs every box closed";
    clock_.Advance(2000);
    EXPECT_EQ(SentBy([&] { Tap(SDLK_LCTRL, SDL_SCANCODE_LCTRL); }), EncodeMessage(ClientAttack{}))
        << c.what << ": the attack key acts while typing";
    // The final Enter sends the typed text and closes the box. Its bytes are discarded, so the
    // next case starts with no box open.
    SentBy([&] { Tap(SDLK_RETURN, SDL_SCANCODE_RETURN); });  // sends what was typed, closes the box
    ASSERT_EQ(MainInput().OpenBox, TalkBox::None) << c.what;
  }
  Settings().walkClick.NoWalkWhileTalking = false;
}

// The waits add up on the fake clock. The refused attack comes 1000 ms after the first one; the
// third comes 1300 ms after the refused one, 2300 ms after the first. The last case waits 2000 ms
// and is still refused because Shift is held.
TEST_F(MainWindowKeysTest, AttackIntervals) {
  const struct {
    const char* what;
    uint32_t wait;
    bool shift;
    bool sent;
  } cases[] = {
      {"first attack", 2000, false, true},
      {"1000 ms later", 1000, false, false},
      {"1300 ms later", 1300, false, true},
      {"with Shift", 2000, true, false},
  };
  for (const auto& c : cases) {
    clock_.Advance(c.wait);
    const Bytes sent = SentBy([&] { Tap(SDLK_LCTRL, SDL_SCANCODE_LCTRL, c.shift); });
    EXPECT_EQ(sent, c.sent ? EncodeMessage(ClientAttack{}) : Bytes{}) << c.what;
  }
}


// The 0 key fires predefined line slot 9. Only a plain line becomes talk; a line starting with a
// backslash, a clan command line and an empty line all send nothing.
TEST_F(MainWindowKeysTest, PredefinedLineKeys) {
  const struct {
    const char* what;
    const char* line;
    Bytes expected;
  } cases[] = {
      {"a line", "hola a todos", EncodeMessage(ClientTalk{"hola a todos"})},
      {"a line starting with a backslash", "\\\\pepe hola", Bytes{}},
      {"a clan line", "/cmsg hola", Bytes{}},
      {"an empty line", "", Bytes{}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(CustomMessages().SetMessage(9, c.line)) << c.what;
    EXPECT_EQ(SentBy([&] { Tap(SDLK_0, SDL_SCANCODE_0); }), c.expected) << c.what;
  }
}

// Delete opens the box for one clan line. After that line is sent, the next Enter opens plain talk
// again.
TEST_F(MainWindowKeysTest, ClanOneLineModeThenNormalTalkAgain) {
  const Bytes first = SentBy([&] {
    Tap(SDLK_DELETE, SDL_SCANCODE_DELETE);
    Frames(2);
    Type("al clan");
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  });
  EXPECT_EQ(first, EncodeMessage(ClientCMsg{"al clan"}));
  const Bytes second = SentBy([&] {
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
    Frames(2);
    Type("a todos");
    Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  });
  EXPECT_EQ(second, EncodeMessage(ClientTalk{"a todos"}));
}

// While the window listens for action kKeyUnused23, F5 is taken by the window and sends nothing.
// F5 is already bound, so the box stays empty and the binding keeps its value. Binding G to
// meditate shows "G". Saving fails with box 23 empty, yet once the window is unloaded, G already
// sends the meditate message.
TEST_F(MainWindowKeysTest, BindingAKeyFiresOnceAndRefusesTakenKeys) {
  Forms().Show(FormId::frmCustomKeys);
  Frames(1);
  CustomKeysWindow().Listening = kKeyUnused23;
  EXPECT_EQ(SentBy([&] { Tap(SDLK_F5, SDL_SCANCODE_F5); }), Bytes{}) << "F5 is action 29's";
  EXPECT_EQ(CustomKeysWindow().Boxes[kKeyUnused23], "");
  EXPECT_EQ(CustomKeys().BindedKey(kKeyUnused23), 116);
  CustomKeysWindow().Listening = kKeyMeditate;
  EXPECT_EQ(SentBy([&] { Tap(SDLK_g, SDL_SCANCODE_G); }), Bytes{});
  EXPECT_EQ(CustomKeysWindow().Boxes[kKeyMeditate], "G");
  EXPECT_FALSE(SaveCustomKeysWindow()) << "box 23 is empty";
  Forms().Unload(FormId::frmCustomKeys);
  Frames(1);
  EXPECT_EQ(SentBy([&] { Tap(SDLK_g, SDL_SCANCODE_G); }), EncodeMessage(ClientMeditar{}));
}

// One physical click on the map is one click for the server; the second click of a double
// click is only the double click.
TEST_F(MainWindowKeysTest, OneMapClickPerPhysicalClick) {
  // With the own character on 50,50, this pointer position lands on tile 51,51. Turning the
  // profile option on makes the right click reach the server as a right-click message.
  Settings().walkClick.RightClickShowsProfile = true;
  const ImVec2 tile(main_layout::kMapView.x + 8 * 32 + 40, main_layout::kMapView.y + 6 * 32 + 40);
  const Bytes atTile = EncodeMessage(ClientRightClick{51, 51});
  PointerAt(tile);
  EXPECT_EQ(SentBy([&] { ClickAt(tile, true); }), atTile) << "right click";
  // The left clicks come 1000 ms after the right click, and the pointer first rests 3 px beside
  // the tile. Of the two quick left clicks, only the first is a click; the second is sent only as
  // the double click.
  clock_.Advance(1000);
  PointerAt(ImVec2(tile.x + 3, tile.y));
  EXPECT_EQ(SentBy([&] {
              ClickAt(tile);
              ClickAt(tile);
            }),
            EncodeMessage(ClientLeftClick{51, 51}) + EncodeMessage(ClientDoubleClick{51, 51}))
      << "double click";
  // The pointer hook and the option are reset so later tests start from the defaults.
  SetBeforeUiFrame(nullptr);
  Settings().walkClick.RightClickShowsProfile = false;
}

// A cast arms the count of map clicks: the cast button's own click leaves it armed, the
// next map click counts, and a movement over the button starts the count again.
TEST_F(MainWindowKeysTest, ACastArmsOneCountedMapClick) {
  // These four lines, with the clock advance, make a cast possible: one spell selected on the
  // shown spell face, combat mode on, and 5000 ms on the clock to clear the intervals. Everything
  // set here is cleared at the end.
  MainView().SpellList = {"Dardo"};
  MainMouse().SpellsFaceShown = true;
  MainMouse().SelectedSpell = 0;
  Session().UserCombatMode = true;
  clock_.Advance(5000);
  const ImVec2 cast(main_layout::kCast.x + 20, main_layout::kCast.y + 10);
  const ImVec2 tile(main_layout::kMapView.x + 8 * 32 + 16, main_layout::kMapView.y + 4 * 32 + 16);
  PointerAt(cast);
  SentBy([&] { ClickAt(cast); });
  EXPECT_TRUE(MainMouse().CastClickArmed) << "the click over the button disarmed it";
  PointerAt(tile);
  SentBy([&] { ClickAt(tile); });
  EXPECT_FALSE(MainMouse().CastClickArmed);
  EXPECT_EQ(MainMouse().CastClickCount, 1);
  // Moving over the cast button alone, with no click, drops the count back to 0.
  PointerAt(cast);
  EXPECT_EQ(MainMouse().CastClickCount, 0);
  SetBeforeUiFrame(nullptr);
  MainView().SpellList.clear();
  MainMouse() = MainWindowMouse{};
}

}  // namespace
}  // namespace kal::test
