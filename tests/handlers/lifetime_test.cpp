// What lives as long as a game session or a window ends with it: the work macro, the
// camp-fire sound, the player's values and the lists the server only adds to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/fake_audio_device.h"
#include "core/graphical_inventory.h"
#include "core/views/event_windows.h"
#include "core/views/misc_views.h"
#include "core/views/social_windows.h"
#include "core/views/staff_windows.h"
#include "core/views/trade_views.h"
#include "handler_fixture.h"
#include "net/connection_events.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_rest_events.h"
#include "net/messages/server_rest_social.h"
#include "net/messages/server_rest_staff.h"
#include "net/messages/server_session.h"
#include "protocol/statistics_request.h"

namespace kal::test {
namespace {

// Ground graphic that StandByAFire places and that UpdateFireSound treats as a camp fire.
constexpr int32_t kFireGrh = 1521;

// The two ways a game session ends: the server's GameEnd, and the connection closing
// under it.
class Lifetime;
struct SessionEnd {
  const char* name;
  // Called on the fixture so that GameEnd can go through Send, which is why Lifetime makes Feed
  // and Send public.
  void (*end)(Lifetime&);
};

// Adds a fake audio device and the two sound files the tests play. Each game end is also run from
// free functions, through SessionEnd and AddedList.
class Lifetime : public HandlerTest {
 public:
  using HandlerTest::Feed;
  using HandlerTest::Send;

 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Placeholder wave files that Audio can find in the test folder.
    WriteFile("SONIDOS/FUEGO.WAV", "RIFF");
    WriteFile("SONIDOS/CLICK.WAV", "RIFF");
    Audio().Initialize(&device_, root_ / "SONIDOS", root_ / "MIDI");
  }
  void TearDown() override {
    // Sound stops and audio is released before the base class removes the folder that holds the
    // files.
    StopFireSound();
    Audio().Release();
    HandlerTest::TearDown();
  }

  // The player stands by a camp fire, whose sound plays.
  void StandByAFire() {
    Session().UserPosition = {50, 50};
    // The fire is two tiles east of the player, close enough for its sound to start.
    SetGroundObject(52, 50, kFireGrh);
    UpdateFireSound();
  }

  FakeAudioDevice device_;
};

const SessionEnd kSessionEnds[] = {
    {"GameEnd", [](Lifetime& t) { t.Send(MsgGameEnd{}); }},
    {"the connection closed", [](Lifetime&) { OnSocketClose(); }},
};

TEST_F(Lifetime, TheEndOfAGameStopsTheWorkMacroAndTheFireSoundAndClearsItsValues) {
  for (const SessionEnd& e : kSessionEnds) {
    SCOPED_TRACE(e.name);
    // Each iteration builds up in-game state again (macro, fire sound, echo values, spells,
    // skills, flags, inventory selection, a statistics request and a console line) before ending
    // the session one way or the other.
    Engine().WorkMacroRunning = true;
    StandByAFire();
    const int fireSlot = Engine().FireSoundBuffer;
    ASSERT_NE(fireSlot, 0);
    ASSERT_EQ(device_.voices[fireSlot].status, VoiceStatus::Playing);
    Send(MsgSetEchoByte{7});
    Send(MsgSetEchoLong{2, 99});
    Send(MsgSpellSlotSet{1, 5, "Dardo"});
    Session().CharSkills[22] = 50;
    Session().MovementPaused = Session().Trading = true;
    Session().PingSentAt = 1234;
    OwnCharIndex() = 1;
    CharacterAt(1).DisplayName = "Pedro";
    MainInventory().Initialize(kInventorySlots, {});
    MainInventory().SelectGold();
    RequestStatistics(nullptr, nullptr);
    AddToConsole(MainConsole(), "hola", 0, 0, 0, false, false, true);

    // Ends the session by this iteration's means: GameEnd or the socket closing.
    e.end(*this);

    EXPECT_FALSE(Engine().WorkMacroRunning);
    EXPECT_EQ(device_.voices[fireSlot].status, VoiceStatus::Stopped);
    EXPECT_EQ(Engine().FireSoundBuffer, 0);
    EXPECT_FALSE(Engine().NearFire);
    EXPECT_EQ(Connection().ServerEchoByte, 0);
    EXPECT_EQ(Connection().ServerEchoLongs[2], 0);
    EXPECT_TRUE(MainView().SpellList.empty());
    EXPECT_EQ(Session().CharSkills[22], 0);
    EXPECT_FALSE(Session().MovementPaused);
    EXPECT_FALSE(Session().Trading);
    EXPECT_EQ(Session().PingSentAt, 0u);
    EXPECT_EQ(OwnCharIndex(), 0);
    EXPECT_EQ(CharacterAt(1).DisplayName, "");
    EXPECT_EQ(MainInventory().SelectedItem(), 0);
    EXPECT_FALSE(StatisticsRequestPending());
    EXPECT_EQ(MainConsole().Text(), "");
    // After either ending, the connect window is shown again.
    EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));

    // The next game: the first fire is heard, and walking away stops its sound only.
    const int click = Audio().PlayWave("click.wav");
    ASSERT_NE(click, 0);
    // The fire buffer was reset to 0, so the next fire starts its own sound instead of being taken
    // as already playing.
    StandByAFire();
    ASSERT_NE(Engine().FireSoundBuffer, 0);
    EXPECT_EQ(device_.voices[Engine().FireSoundBuffer].status, VoiceStatus::Playing);
    const int nextFire = Engine().FireSoundBuffer;
    Session().UserPosition = {80, 80};
    UpdateFireSound();
    EXPECT_EQ(device_.voices[nextFire].status, VoiceStatus::Stopped);
    EXPECT_EQ(device_.voices[click].status, VoiceStatus::Playing);
    // The click and the fire object are removed so the next ending starts from the same scene.
    Audio().StopWave(0);
    RemoveGroundObject(52, 50);
  }
}

// What a message leaves in a view whose window it does not open (or that never closes
// within a game), and whether it is there.
struct LeftInAView {
  const char* what;
  Bytes message;
  bool (*there)();
};

// Kind 0 fills the staff bet window's user list.
MsgPacketGambleSv StaffBetUsers() {
  MsgPacketGambleSv m;
  m.Kind = 0;
  m.Users = "ana-bruno";
  return m;
}

// Kind 1 fills the combo of tournaments under way.
MsgTournamentPanel TournamentsUnderWay() {
  MsgTournamentPanel m;
  m.Kind = 1;
  m.Modalities = {1, 0, 0, 0, 0};
  return m;
}

TEST_F(Lifetime, WhatTheServerSentForAClosedWindowIsNotLeftForTheNextGame) {
  // Each case writes into a view without opening its window, or into one that stays open for the
  // whole game, and then checks through its probe that the value is there.
  const LeftInAView cases[] = {
      {"party requests", Encode(MsgPartyRequests{{"Lobo"}}), [] { return !SocialWindows().Party.lstRequest.empty(); }},
      {"party totals", Encode(MsgPartyTotals{100, 5}), [] { return !SocialWindows().Party.lblOroObtenido.empty(); }},
      {"a clan request's text", Encode(MsgRequestTextSet{"hola"}),
       [] { return !SocialWindows().UserRequest.Peticion.empty(); }},
      {"bank gold", Encode(MsgSetBankGold{500}), [] { return BankWindow().UserGold != "0"; }},
      {"trade chat", Encode(MsgPlayerTradeChat{"hola", 0}),
       [] { return !PlayerTradeWindow().CommerceConsole.Text().empty(); }},
      {"staff bet users", Encode(StaffBetUsers()), [] { return !EventWindows().ApuestasGM.lstUsers.empty(); }},
      {"tournaments under way", Encode(TournamentsUnderWay()),
       [] { return !EventWindows().PanelTorneo.cmbModalityCurso.empty(); }},
      {"followed player's values", Encode(MsgFollowPanelStats{10, 20, 30, 40}),
       [] { return !StaffWindows().Seguimiento.lblVida.empty(); }},
      {"smith's weapons", Encode(MsgSmithWeaponList{1, {CraftEntry{"Daga", 1, 2, 3, 7}}}),
       [] { return !CraftingWindows().SmithWeapons.empty(); }},
      {"a punishment", Encode(MsgPunishment{3}), [] { return StaffWindows().Integrity.PunishmentsReceived != 0; }},
      {"window captions", Encode(MsgShowCaptions{"Juego", 1}), [] { return !StaffWindows().Integrity.Report.empty(); }},
  };
  for (const SessionEnd& e : kSessionEnds) {
    for (const LeftInAView& c : cases) {
      SCOPED_TRACE(std::string(e.name) + ", " + c.what);
      // Each case is fed, must be present, is ended, and must be gone. This runs for both endings,
      // so a value cleared by only one of them fails.
      Feed(c.message);
      ASSERT_TRUE(c.there());
      e.end(*this);
      EXPECT_FALSE(c.there());
    }
  }
}

// A list that the server's messages only add to, and the message that adds an item and
// opens the list's window.
struct AddedList {
  FormId form;
  Bytes (*add)(const std::string& item);
  // Reads back the list that add fills, so the test can compare whole contents.
  const std::vector<std::string>& (*list)();
};

const AddedList kAddedLists[] = {
    {FormId::frmSpawnList, [](const std::string& item) { return Encode(MsgSummonList{item}); },
     []() -> const std::vector<std::string>& { return StaffWindows().SpawnList.lstCriaturas; }},
    {FormId::frmMSG, [](const std::string& item) { return Encode(MsgHelpRequestsWindow{item}); },
     []() -> const std::vector<std::string>& { return StaffWindows().Msg.List1; }},
    {FormId::frmEntrenador, [](const std::string& item) { return Encode(MsgTrainerCreatures{item}); },
     []() -> const std::vector<std::string>& { return SocialWindows().Entrenador.lstCriaturas; }},
    {FormId::FrmApuestas,
     [](const std::string& item) {
       MsgPacketGambleSv m;
       m.Kind = 2;
       m.Bets = item;
       return Encode(m);
     },
     []() -> const std::vector<std::string>& { return EventWindows().Apuestas.lstApuestas; }},
    {FormId::frmBuscar,
     [](const std::string& item) {
       // A search result is added only after the search window message, so both go in one read.
       return Join({Encode(MsgSearchWindow{}), Encode(MsgSearchResult{0, false, item})});
     },
     []() -> const std::vector<std::string>& { return StaffWindows().Buscar.List1; }},
};

TEST_F(Lifetime, ListsTheServerOnlyAddsToStartEmptyAtEachOpeningOfTheirWindow) {
  struct Closing {
    const char* name;
    void (*close)(Lifetime& t, FormId form);
  };
  // The window closes in one of two ways: the player unloads it, or GameEnd takes it down with the
  // game.
  const Closing closings[] = {
      {"closed by the player", [](Lifetime&, FormId form) { Forms().Unload(form); }},
      {"the game ended", [](Lifetime& t, FormId) { t.Send(MsgGameEnd{}); }},
  };
  for (const AddedList& l : kAddedLists) {
    for (const Closing& c : closings) {
      SCOPED_TRACE(std::string(FormName(l.form)) + ", " + c.name);
      // Two additions must accumulate while the window stays open.
      Feed(l.add("Lobo"));
      Feed(l.add("Oso"));
      ASSERT_TRUE(Forms().IsVisible(l.form));
      EXPECT_EQ(l.list(), (std::vector<std::string>{"Lobo", "Oso"}));
      c.close(*this, l.form);
      // The first addition after a close starts a new list holding only the new item.
      Feed(l.add("Araña"));
      EXPECT_EQ(l.list(), std::vector<std::string>{"Araña"});
      // Unloading leaves the window closed, so the next combination starts the same way.
      Forms().Unload(l.form);
    }
  }
}

}  // namespace
}  // namespace kal::test
