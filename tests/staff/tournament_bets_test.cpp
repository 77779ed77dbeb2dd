// The tournament panel's ordered checks and the message it builds, the running events, the
// invasions, and the staff bet panel.
#include <gtest/gtest.h>

#include <string>

#include "core/views/event_windows.h"
#include "net/wire.h"
#include "protocol/messages/client_event_bet.h"
#include "staff/bets_panel.h"
#include "staff/tournament_panel.h"
#include "staff_fixture.h"

namespace kal::test {
namespace {

class Tournament : public StaffTest {
 protected:
  // Runs the base setup first, then resets the event windows as well, so panel state from one test
  // does not reach the next.
  void SetUp() override {
    StaffTest::SetUp();
    EventWindows() = EventWindowsView{};
  }
  static std::string TopMessage() {
    const MessageBoxRequest* box = Dialogs().TopMessage();
    // Gives an empty text when no box is pending, so a successful step compares equal to "".
    return box ? box->text : std::string();
  }
  // The settings an "Invasion" event of 10 places with every other choice left as it opens.
  static NewTournamentChoices InvasionOfTen() {
    NewTournamentChoices c;
    // Modality index 8 is sent as Modality 9, and quota index 8 as 10 places, as the next tests
    // expect.
    c.cmbModality = 8;
    c.cmbQuotas = 8;
    return c;
  }
};

// Only the size or a few end entries of each list are pinned, which fixes the index each combo
// choice maps to.
TEST_F(Tournament, ListsHoldTheirEntries) {
  EXPECT_EQ(ModalityEntries().size(), 10u);
  EXPECT_EQ(QuotaEntries().front(), "2");
  EXPECT_EQ(QuotaEntries().back(), "64");
  EXPECT_EQ(GoldFeeEntries().size(), 13u);
  EXPECT_EQ(GoldFeeEntries().back(), "1000000");
  EXPECT_EQ(KvpFeeEntries().size(), 13u);
  EXPECT_EQ(KvpFeeEntries()[3], "5");
  EXPECT_EQ(BetTimeEntries().back(), "30");
  EXPECT_EQ(BetAmountEntries().size(), 10u);
}

// Every case but the first starts from the valid invasion and breaks one thing. A default-built
// choices object fails on the modality before any later check. Each refusal is both returned and
// shown as the top message box, and nothing is sent. The red-potion limit must parse as 0 to
// 32767, so an empty box is refused too. The prize must be 0 or two in-range numbers joined by one
// dash.
TEST_F(Tournament, TheChecksRefuseInOrder) {
  const auto with = [](auto change) {
    NewTournamentChoices c = InvasionOfTen();
    change(c);
    return c;
  };
  const struct {
    const char* name;
    NewTournamentChoices choices;
    const char* refusal;
  } cases[] = {
      {"fresh panel: the modality first", NewTournamentChoices{}, "Seleccione la modalidad del evento"},
      {"then the places", with([](auto& c) { c.cmbQuotas = -1; }), "Seleccione la cantidad de cupos que tendra"},
      {"red potions not a number", with([](auto& c) { c.txtRojas = "x"; }),
       "El límite de rojas debe ser un número de 0 a 32767"},
      {"red potions empty", with([](auto& c) { c.txtRojas = ""; }),
       "El límite de rojas debe ser un número de 0 a 32767"},
      {"red potions too many", with([](auto& c) { c.txtRojas = "40000"; }),
       "El límite de rojas debe ser un número de 0 a 32767"},
      {"prize with a word", with([](auto& c) { c.txtObjPremio = "espada-1"; }),
       "El objeto premio debe ser 0 o OBJETO-CANTIDAD"},
      {"prize with three parts", with([](auto& c) { c.txtObjPremio = "1-2-3"; }),
       "El objeto premio debe ser 0 o OBJETO-CANTIDAD"},
      {"prize out of range", with([](auto& c) { c.txtObjPremio = "1020-99999"; }),
       "El objeto premio debe ser 0 o OBJETO-CANTIDAD"},
      {"levels crossed", with([](auto& c) { c.cmbLvlMin = 30, c.cmbLvlMax = 10; }),
       "El nivel mínimo no puede superar al nivel máximo"},
      {"no class", with([](auto& c) { c.chkClass.fill(false); }), "Seleccione al menos una clase permitida"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string refusal;
    // CreateTournament returns the refusal text, empty on success, so it is captured alongside the
    // bytes.
    EXPECT_EQ(Captured([&] { refusal = CreateTournament(c.choices); }), Bytes{});
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(TopMessage(), c.refusal);
    Dialogs().Clear();
  }
}

// The fields this test sets are the ones the opening choices produce; the rest keep their
// defaults. A successful create leaves no box pending.
TEST_F(Tournament, AnInvasionOfTenCarriesTheOpeningChoices) {
  ClientEventCreate expected;
  expected.Modality = 9;
  expected.Places = 10;
  expected.MinLevel = 1;
  expected.MaxLevel = 47;
  expected.SecondsToStart = 60;
  expected.SecondsToCancel = 480;
  expected.TeamSize = 1;
  expected.KvpPrizePosition = -1;
  expected.GoldPrizePosition = -1;
  expected.GoldItemsCount = true;
  expected.Flags = {1, 1, 1, 1};
  expected.Classes = {1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0};
  EXPECT_EQ(Captured([] { CreateTournament(InvasionOfTen()); }), EncodeMessage(expected));
  EXPECT_TRUE(Dialogs().Empty());
}

// A lone number stands for both the object and its amount: "1020" gives 1020 of 1020, and "0"
// gives zero of both.
TEST_F(Tournament, ThePrizeBoxSplitsAtTheDash) {
  const struct {
    const char* text;
    int16_t object, amount;
  } cases[] = {{"1020-5", 1020, 5}, {"0", 0, 0}, {"1020", 1020, 1020}};
  for (const auto& c : cases) {
    NewTournamentChoices choices = InvasionOfTen();
    choices.txtObjPremio = c.text;
    ClientEventCreate expected;
    const Bytes sent = Captured([&] { CreateTournament(choices); });
    ASSERT_FALSE(sent.empty()) << c.text;
    // Decodes the sent bytes back so only the two prize fields are compared.
    WireReader r(sent.data(), sent.size());
    const auto m = DecodeMessage<ClientEventCreate>(r);
    EXPECT_EQ(m.PrizeObject, c.object) << c.text;
    EXPECT_EQ(m.PrizeObjectAmount, c.amount) << c.text;
  }
}

// The chosen index is 0-based and is sent plus one. Choosing a "Vacio" entry sends nothing, hides
// the close label and shows a refusal. After that, closing sends nothing, since no real event is
// chosen. An index past the five entries sends nothing.
TEST_F(Tournament, RunningEventsShowTheirCloseOnlyForARealEvent) {
  TournamentView& v = EventWindows().PanelTorneo;
  v.cmbModalityCurso = {"Vacio", "DagaRusa", "Vacio", "Vacio", "Vacio"};
  EXPECT_EQ(Captured([] { ChooseRunningEvent(1); }), EncodeMessage(ClientEventSelect{2}));
  EXPECT_TRUE(v.lblCloseVisible);
  EXPECT_EQ(Captured(CloseRunningEvent), EncodeMessage(ClientEventClose{2}));
  EXPECT_EQ(Captured([] { ChooseRunningEvent(0); }), Bytes{});
  EXPECT_FALSE(v.lblCloseVisible);
  EXPECT_EQ(TopMessage(), "No se puede ver la información del evento que seleccionaste.");
  EXPECT_EQ(Captured(CloseRunningEvent), Bytes{});
  EXPECT_EQ(Captured([] { ChooseRunningEvent(7); }), Bytes{});
}

// With its boxes as they open, the invasion sends a title and a text followed by two numbers. A
// map of 0, empty, non-numeric or 40000 stops it, as does an invasion number of 256 with a valid
// map. Closing needs no boxes.
TEST_F(Tournament, AnInvasionNeedsItsBoxes) {
  InvasionChoices& v = EventWindows().PanelTorneo.Invasion;
  EXPECT_EQ(Captured(OpenInvasion),
            B({92, 148}).S(">INVASI\xD3N MUTANTE").S("Ohh.. Una incre\xED" "ble cantidad de mutantes ha renacido. "
                                                      "\xA1" "Acabad con ellos!").U({1}).I(1).bytes);
  for (const char* map : {"0", "", "x", "40000"}) {
    v.txtMap = map;
    EXPECT_EQ(Captured(OpenInvasion), Bytes{}) << map;
  }
  v.txtMap = "1";
  v.txtInvasion = "256";
  EXPECT_EQ(Captured(OpenInvasion), Bytes{});
  EXPECT_EQ(Captured(CloseInvasion), B({92, 149}).bytes);
}

// Checks run in order: description, then time, then the number of bettors, each refusing with its
// own box. The chosen entries travel as 10 and 30 in the message. Awarding refuses until a winning
// name is typed.
TEST_F(Tournament, TheBetPanelAsksForTheTimeFirst) {
  BetsStaffView& v = EventWindows().ApuestasGM;
  EXPECT_EQ(Captured(SendNewBet), Bytes{});
  EXPECT_EQ(TopMessage(), "No puedes dejar la descripción vacia");
  Dialogs().Clear();
  v.txtDesc = "final";
  EXPECT_EQ(Captured(SendNewBet), Bytes{});
  EXPECT_EQ(TopMessage(), "Selecciona un tiempo para que terminen las apuestas");
  Dialogs().Clear();
  v.cmbTime = 1;
  EXPECT_EQ(Captured(SendNewBet), Bytes{});
  EXPECT_EQ(TopMessage(), "Selecciona la cantidad de usuarios máximos que pueden apostar");
  Dialogs().Clear();
  v.cmbAmount = 2;
  v.txtApuestas = "Ana,Bruno";
  EXPECT_EQ(Captured(SendNewBet), EncodeMessage(ClientBetCreate{"Ana,Bruno", "final", 10, 30}));
  EXPECT_EQ(Captured(AwardBet), Bytes{});
  EXPECT_EQ(TopMessage(), "Elije el nombre de la apuesta ganadora");
  v.txtApuesta = "Ana";
  EXPECT_FALSE(Captured(AwardBet).empty());
}

}  // namespace
}  // namespace kal::test
