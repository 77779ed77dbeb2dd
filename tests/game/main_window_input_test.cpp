// Walking and the talk-box filter, checked as the bytes they queue.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/audio.h"
#include "audio/fake_audio_device.h"
#include "core/action_timer.h"
#include "core/console.h"
#include "core/custom_keys.h"
#include "core/graphical_inventory.h"
#include "core/session_state.h"
#include "core/settings_files.h"
#include "engine/characters.h"
#include "engine/dialogs.h"
#include "engine/map.h"
#include "engine/tile_engine.h"
#include "net/queues.h"
#include "net/wire.h"
#include "protocol/messages/client_items.h"
#include "protocol/messages/client_movement.h"
#include "protocol/messages/client_status.h"
#include "protocol/game_window_actions.h"
#include "support/fake_clock.h"
#include "game/main_window_input.h"
#include "game/main_window_mouse.h"
#include "game/main_window_timers.h"

namespace kal {
namespace {

using Bytes = std::vector<uint8_t>;

// Drains everything queued for sending and returns it; calling it before a step throws away bytes
// left by earlier steps.
Bytes TakeQueued() {
  Bytes out;
  OutgoingQueue().ReadBlock(out, OutgoingQueue().Length());
  return out;
}

// With NoWalkWhileTalking on, an open talk box holding up to two spaces still lets the player
// walk, while three spaces or any letter stop the walk and nothing is queued.
TEST(MainWindowInput, NoWalkWhileTalkingLetsBlankBoxesWalk) {
  test::FakeClock clock;
  const struct {
    const char* box;
    bool walks;
  } cases[] = {{"", true}, {" ", true}, {"  ", true}, {"   ", false}, {"a", false}};
  // The setting is global and is switched back off at the end of the test.
  Settings().walkClick.NoWalkWhileTalking = true;
  for (const auto& c : cases) {
    // Each case rebuilds a player at (50, 50) as character 1 on a cleared map, with view scrolling
    // off, so that only the box text decides whether the walk is sent.
    TakeQueued();
    Session() = SessionState{};
    Session().UserPosition = {50, 50};
    MapTiles().Clear();
    ResetCharacters();
    CreateCharacter(1, 1, 1, 3, 50, 50, 0, 0, 0);
    OwnCharIndex() = 1;
    Engine().ViewScrolling = false;
    MainInput() = MainWindowInput{};
    MainInput().OpenBox = TalkBox::Talk;
    MainInput().BoxText = c.box;
    WalkInDirection(1);
    // Direction 1 is sent as ClientWalk{1}; a blocked walk leaves the queue empty.
    EXPECT_EQ(TakeQueued(), c.walks ? EncodeMessage(ClientWalk{1}) : Bytes{}) << '"' << c.box << '"';
  }
  Settings().walkClick.NoWalkWhileTalking = false;
  MainInput() = MainWindowInput{};
}

// The filter keeps text that has a defined, printable Windows-1252 code, except for 251 and 255.
// It drops control characters, the undefined positions 0x81 and 0x9D, and anything without a
// Windows-1252 code.
TEST(MainWindowInput, TalkBoxFilter) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"ma\xC3\xB1" "ana", "ma\xC3\xB1" "ana"},             // 241 stays
      {"a\xC3\xBB" "b\xC3\xBF" "c", "abc"},                 // 251 and 255 go
      {"x\ty\x01z", "xyz"},                                 // controls go
      // Windows-1252 codes 128..159: euro, quotes, oe, S caron pass
      {"\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D\xC5\x93\xC5\xA0", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D\xC5\x93\xC5\xA0"},
      {"a\xC2\x81" "b\xC2\x9D", "ab"},                        // undefined positions go
      {"\xE2\x86\x92" "x\xF0\x9F\x99\x82", "x"},               // outside Windows-1252: arrow, emoji
      {"\xC2\xA0" "\xC3\xBA", "\xC2\xA0" "\xC3\xBA"},               // 160 and 250 stay
  };
  for (const auto& c : cases) EXPECT_EQ(FilterTalkText(c.in), c.out) << c.in;
}

}  // namespace
// A player standing at (50, 50), facing south, with every key timer ready.
class MainWindowKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    TakeQueued();
    Session() = SessionState{};
    Session().UserPosition = {50, 50};
    MainInput() = MainWindowInput{};
    MainMouse() = MainWindowMouse{};
    MainConsole().Clear();
    // The default bindings are loaded so that BindedKey gives the default code for each action.
    CustomKeys().LoadDefaults();
    ResetCharacters();
    CreateCharacter(1, 1, 1, 3, 50, 50, 0, 0, 0);
    OwnCharIndex() = 1;
    // The timers are initialised and then the clock is moved 5000 ms forward, so every action is
    // allowed on its first use.
    InitActionTimers(ActionTimers());
    clock_.Advance(5000);
  }
  test::FakeClock clock_;
};

TEST_F(MainWindowKeys, TheSafeKeyFollowsThePanelFace) {
  const struct {
    const char* face;
    bool spells;
    Bytes sent;
    const char* console;
  } cases[] = {
      {"inventory: the safe label shows, only the hint", false, Bytes{}, "Escribe /SEG para quitar el seguro"},
      {"spells: the toggle goes", true, EncodeMessage(ClientSafeModeToggle{}), ""},
  };
  for (const auto& c : cases) {
    MainConsole().Clear();
    MainMouse().SpellsFaceShown = c.spells;
    // Code 106 is the key for the safe mode. On the inventory face it only prints a hint; on the
    // spell face it queues the toggle.
    OnMainKeyUp(106);
    EXPECT_EQ(TakeQueued(), c.sent) << c.face;
    // Searching for an empty string always matches, so the spell-face case checks only the queue.
    EXPECT_EQ(MainConsole().Text().find(c.console) != std::string::npos, true) << c.face << ": " << MainConsole().Text();
  }
}

TEST_F(MainWindowKeys, ThePositionKeyAsksTheServerAndBeeps) {
  test::FakeAudioDevice device;
  // A fake device and temporary folders let the beep be counted; the audio is released at the end
  // of the test.
  ASSERT_TRUE(Audio().Initialize(&device, std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path()));
  Audio().SoundActivated(false);  // the system's beep does not ask the sound switch
  OnMainKeyUp(CustomKeys().BindedKey(kKeyRefreshPosition));
  EXPECT_EQ(TakeQueued(), EncodeMessage(ClientKeyActionL{}));
  EXPECT_EQ(device.beeps, 1);
  OnMainKeyUp(CustomKeys().BindedKey(kKeyRefreshPosition));  // within its interval: nothing
  EXPECT_EQ(TakeQueued(), Bytes{});
  EXPECT_EQ(device.beeps, 1);
  Audio().Release();
}

// The clock moves 2000 ms on each pass, so the attack interval has passed on both passes and the
// attack message is sent both times.
TEST_F(MainWindowKeys, TheAttackKeyStartsTheOwnSwingOnlyInCombatMode) {
  for (const bool combat : {true, false}) {
    clock_.Advance(2000);
    Session().UserCombatMode = combat;
    // Walk[3] is the animation for the heading the player was created with. Out of combat, a
    // shield swing that was running is stopped and no swing starts.
    Character& own = CharacterAt(OwnCharIndex());
    own.WeaponAnim.Walk[3].Started = 0;
    own.ShieldAnim.Walk[3].Started = combat ? 0 : 1;  // a swing under way stops out of combat
    AttackKey();
    EXPECT_EQ(TakeQueued(), EncodeMessage(ClientAttack{})) << combat;
    EXPECT_EQ(own.WeaponAnim.Walk[3].Started, combat ? 1 : 0) << combat;
    EXPECT_EQ(own.ShieldAnim.Walk[3].Started, combat ? 1 : 0) << combat;
  }
}

// Sending a talk line removes the player's own overhead bubble at once and leaves other
// characters' bubbles in place.
TEST_F(MainWindowKeys, ReleasingTheTalkKeyTakesTheOwnBubbleAwayAtOnce) {
  OverheadDialogs().RemoveAllDialogs();
  OverheadDialogs().CreateDialog("lo de antes", OwnCharIndex(), 0xFFFFFF);
  OverheadDialogs().CreateDialog("de otro", 2, 0xFFFFFF);
  OpenTalkBox();
  OnTalkBoxChanged("hola");
  SubmitOpenBox();
  EXPECT_EQ(OverheadDialogs().Find(OwnCharIndex()), nullptr);
  EXPECT_NE(OverheadDialogs().Find(2), nullptr);
  OverheadDialogs().RemoveAllDialogs();
}

}  // namespace kal

namespace kal {
namespace {

// The macro aims at the stored tile with the pending action and then uses the selected item. It
// does nothing until enough time has passed, and it stops once no slot is selected.
TEST(MainWindowTimers, WorkMacroAimsThenUsesAndStopsWithoutASelection) {
  test::FakeClock clock;
  TakeQueued();
  Session() = SessionState{};
  MainInput() = MainWindowInput{};
  // The timers are run with the application reported as active.
  MainEnvironment().AppActive = [] { return true; };
  InitActionTimers(ActionTimers());
  MainInventory().Initialize(kInventorySlots, {});
  // x = 40, y = 0 falls in the second column of the first row, which is slot 2.
  MainInventory().MouseUp(PointerButton::Left, 40, 0, true);  // slot 2
  MainInput().TileX = 30;
  MainInput().TileY = 40;
  ActivarMacroTrabajo();
  RunMainWindowTimers();  // starts counting
  clock.Advance(500);
  // After 500 ms nothing is sent. After another 400 ms, which is 900 ms in all, the target click
  // goes out with pending action 12.
  RunMainWindowTimers();
  EXPECT_EQ(TakeQueued(), Bytes{});
  Session().PendingAction = 12;
  clock.Advance(400);
  RunMainWindowTimers();
  const Bytes queued = TakeQueued();
  const Bytes target = EncodeMessage(ClientTargetClick{30, 40, 12});
  ASSERT_GE(queued.size(), target.size());
  // Only the prefix is compared in full; the use message that follows is checked by its id byte
  // alone.
  EXPECT_EQ(Bytes(queued.begin(), queued.begin() + static_cast<long>(target.size())), target);
  EXPECT_EQ(queued[target.size()], ClientUseItem::kId);
  EXPECT_EQ(Session().PendingAction, 0);

  // y = 32 * 40 = 1280 lies beyond the last row, so the release clears the selection.
  MainInventory().MouseUp(PointerButton::Left, 5, 32 * 40, true);  // nothing selected
  clock.Advance(900);
  RunMainWindowTimers();
  EXPECT_FALSE(Engine().WorkMacroRunning);
  EXPECT_EQ(TakeQueued(), Bytes{});
}

// The first run starts the timer. After two steps of 1010 ms (2020 ms) an unanswered ping is still
// pending; after a third step (3030 ms) PingSentAt is set back to 0.
TEST(MainWindowTimers, PingTimerFreesAnUnansweredPing) {
  test::FakeClock clock;
  MainTimers() = MainWindowTimers{};
  Session().PingSentAt = 1234;
  RunMainWindowTimers();
  for (int i = 0; i < 2; ++i) {
    clock.Advance(1010);
    RunMainWindowTimers();
  }
  EXPECT_EQ(Session().PingSentAt, 1234u);
  clock.Advance(1010);
  RunMainWindowTimers();
  EXPECT_EQ(Session().PingSentAt, 0u);
}

}  // namespace
}  // namespace kal
