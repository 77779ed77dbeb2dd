// The duel, bet and character-market windows' buttons: what each sends from what the boxes
// and lists hold, what it refuses first, and which window it closes or shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/event_windows.h"
#include "protocol/duel_bet_window_actions.h"
#include "protocol/exchange_market_writers.h"
#include "protocol/market_window_actions.h"
#include "protocol/outgoing_capture.h"
#include "support/window_views.h"

namespace kal {
namespace {

using test::B;
using test::Bytes;
using test::Captured;

// Every test starts from an empty event-window view, publication 0 and no dialogs, and ends with
// all forms unloaded, so a window left open by one case can't change the next.
class EventWindowActions : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssumeEveryWindowHasAView();
    EventWindows() = EventWindowsView{};
    SelectedMarketPublication() = 0;
    Dialogs().Clear();
  }
  void TearDown() override {
    Dialogs().Clear();
    Forms().UnloadAll();
    EventWindows() = EventWindowsView{};
  }
  // The text of the message box up, or "" without one; the box is answered.
  static std::string TakeMessage() {
    const MessageBoxRequest* box = Dialogs().TopMessage();
    const std::string text = box ? box->text : "";
    // Answering the box removes it, so each case's check sees only the box that case raised.
    if (box) Dialogs().Answer(MsgBoxResult::OK);
    return text;
  }
};

// Refusal texts shared by several duel cases.
const char* const kKvpRefusal = "No puedes elegir m\xC3\xA1s de 30.000 KVP";
const char* const kGoldRefusal = "No puedes elegir m\xC3\xA1s de 50.000.000 monedas de oro.";
const char* const kPotionRefusal = "El l\xC3\xADmite de rojas debe ser un n\xC3\xBAmero entre 0 y 32.767.";

// Team rules traced below: ticking companions needs at least one name, and a lone opponent may not
// contain a dash. A side of more than three is refused. With n companions there must be n + 1
// opponents, so b-c against a-e is one short.
TEST_F(EventWindowActions, TheDuelWindowChecksItsBoxesInOrderAndClosesOnlyAfterSending) {
  struct Case {
    const char* name;
    DuelsView boxes;
    Bytes sent;
    std::string refusal;
  };
  // Builds a duel view from the six boxes in this order: KvP, gold, red potions, companions
  // ticked, companions, opponents.
  auto duel = [](const char* kvp, const char* oro, const char* rojas, bool compa, const char* team, const char* enemy) {
    DuelsView v;
    v.txtKvp = kvp, v.txtOro = oro, v.txtRojas = rojas, v.chkCompa = compa, v.txtTeam = team, v.txtEnemy = enemy;
    return v;
  };
  // A sent duel is id 12 and 0, then the gold and KvP as 32-bit values in that order, then the red
  // potions as 16 bits, then the opponents uppercased with the companions appended after a dash.
  // Blank boxes count as 0. KvP must be 0 to 30000, gold 0 to 50000000 and potions 0 to 32767; any
  // other or non-numeric value is refused with that box's text.
  const Case cases[] = {
      {"one against one", duel("100", "5000", "20", false, "", "pepe"), B{12, 0}.L(5000).L(100).I(20).S("PEPE"), ""},
      {"the initial zeros", duel("0", "0", "0", false, "", "Ana"), B{12, 0}.L(0).L(0).I(0).S("ANA"), ""},
      {"blank boxes count as 0", duel(" ", "", "", false, "", "Ana"), B{12, 0}.L(0).L(0).I(0).S("ANA"), ""},
      {"two against two", duel("0", "0", "0", true, "bruno", "ana-carla"), B{12, 0}.L(0).L(0).I(0).S("ANA-CARLA-BRUNO"),
       ""},
      {"the highest stakes", duel("30000", "50000000", "32767", false, "", "x"),
       B{12, 0}.L(50000000).L(30000).I(32767).S("X"), ""},
      {"KvP above 30000", duel("30001", "0", "0", false, "", "x"), {}, kKvpRefusal},
      {"negative KvP", duel("-1", "0", "0", false, "", "x"), {}, kKvpRefusal},
      {"KvP not a number", duel("mucho", "0", "0", false, "", "x"), {}, kKvpRefusal},
      {"gold above the limit", duel("0", "50000001", "0", false, "", "x"), {}, kGoldRefusal},
      {"negative gold", duel("0", "-5", "0", false, "", "x"), {}, kGoldRefusal},
      {"gold beyond a Long", duel("0", "99999999999", "0", false, "", "x"), {}, kGoldRefusal},
      {"red potions above an Integer", duel("0", "0", "32768", false, "", "x"), {}, kPotionRefusal},
      {"negative red potions", duel("0", "0", "-1", false, "", "x"), {}, kPotionRefusal},
      {"companions ticked, none named", duel("0", "0", "0", true, "", "x"), {}, "Selecciona a tu/s compa\xC3\xB1" "ero/s"},
      {"no opponent", duel("0", "0", "0", false, "", ""), {}, "Debes elegir a tu/s enemigo/s"},
      {"a dash one against one", duel("0", "0", "0", false, "", "a-b"), {},
       "Si lo que buscas es realizar un enfrentamiento 1vs1 no hace falta poner el '-'"},
      {"four opponents", duel("0", "0", "0", true, "b-c-d", "a-e-f-g"), {}, "El m\xC3\xA1ximo de luchas es de 3vs3"},
      {"one enemy short", duel("0", "0", "0", true, "b-c", "a-e"), {},
       "Recuerda y ten encuenta que por cada compa\xC3\xB1" "ero que elijas, deber\xC3\xA1s poner un enemigo m\xC3\xA1s."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forms().Show(FormId::FrmDuelos, FormId::frmMain);
    EventWindows().Duelos = c.boxes;
    EXPECT_EQ(Captured(DuelSendButton), c.sent);
    EXPECT_EQ(TakeMessage(), c.refusal);
    // The window is unloaded only after a send; a refusal leaves it loaded.
    EXPECT_EQ(Forms().IsLoaded(FormId::FrmDuelos), !c.refusal.empty());
  }
}

TEST_F(EventWindowActions, TheClanDuelButtonNeedsALeaderAndKeepsTheWindowOpen) {
  // The clan duel is id 12 and 3 with the leader's name uppercased. An empty name raises a box
  // instead, and either way the window stays visible.
  const std::pair<const char*, Bytes> cases[] = {{"", {}}, {"Lider", B{12, 3}.S("LIDER")}};
  for (const auto& [leader, sent] : cases) {
    Forms().Show(FormId::FrmDuelos, FormId::frmMain);
    EventWindows().Duelos.txtLider = leader;
    EXPECT_EQ(Captured(DuelClanButton), sent);
    EXPECT_EQ(TakeMessage(), sent.empty() ? "Elije el nombre del lider del clan al que quieras enfrentar." : "");
    EXPECT_TRUE(Forms().IsVisible(FormId::FrmDuelos));
  }
}

TEST_F(EventWindowActions, TheBetButtonSendsTheChosenOptionWithWholeStakes) {
  struct Case {
    const char* name;
    int options, selected;
    const char *gold, *kvp;
    Bytes sent;
    std::string refusal;
  };
  // A bet is id 179, a constant 3, the chosen row as a byte, then gold and KvP as 32-bit values;
  // the constant stays 3 even with 300 rows. No row, both stakes zero, or any negative or
  // non-numeric stake is refused. A row above 255 sends nothing and raises no box.
  const Case cases[] = {
      {"gold on the second", 3, 1, "500", "0", B{179, 3, 1}.L(500).L(0), ""},
      {"KvP on the first", 3, 0, "", "20", B{179, 3, 0}.L(0).L(20), ""},
      {"nothing chosen", 3, -1, "500", "0", {}, "Selecciona a quien quieres realizarle la apuesta"},
      {"nothing staked", 3, 2, "0", "0", {}, "Debes elegir que apostar"},
      {"a negative stake", 3, 2, "-500", "10", {}, "Debes elegir que apostar"},
      {"a stake that is no number", 3, 2, "10", "mil", {}, "Debes elegir que apostar"},
      {"the last Byte position", 300, 255, "1", "0", B{179, 3, 255}.L(1).L(0), ""},
      {"beyond a Byte", 300, 256, "1", "0", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forms().Show(FormId::FrmApuestas, FormId::frmMain);
    BetsView& v = EventWindows().Apuestas;
    // Filling the list with identical rows lets the selection reach past 255.
    v.lstApuestas.assign(static_cast<size_t>(c.options), "opcion");
    v.Selected = c.selected, v.txtGld = c.gold, v.txtKvp = c.kvp;
    EXPECT_EQ(Captured(BetPlaceButton), c.sent);
    EXPECT_EQ(TakeMessage(), c.refusal);
    // The bet window stays open whatever the outcome.
    EXPECT_TRUE(Forms().IsVisible(FormId::FrmApuestas));
  }
}

// The comparison ignores case, also for the two-byte ñ against Ñ. A duplicate is refused with a
// box, and the list is left as it was.
TEST_F(EventWindowActions, AChosenCharacterIsAddedOnceWhateverItsCase) {
  struct Case {
    std::vector<std::string> chosen;
    const char* name;
    bool added;
  };
  const Case cases[] = {
      {{}, "Pepe", true},
      {{"Pepe"}, "Pepe", false},
      {{"PEPE"}, "Pepe", false},
      {{"pepe"}, "PePe", false},
      {{"\xC3\x91" "and\xC3\xBA"}, "\xC3\xB1" "and\xC3\xBA", false},
      {{"Ana"}, "Pepe", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> chosen = c.chosen;
    EXPECT_EQ(AddChosenCharacter(chosen, c.name), c.added);
    EXPECT_EQ(chosen.size(), c.chosen.size() + (c.added ? 1 : 0));
    EXPECT_EQ(TakeMessage(), c.added ? "" : "El personaje ya est\xC3\xA1 agregado");
  }
}

// Each double click on the account's list adds the selected character to the end of the chosen
// list, so "Bruno" comes before "Ana". The repeated "Bruno" is refused with a box.
TEST_F(EventWindowActions, DoubleClicksMoveCharactersBetweenTheMarketLists) {
  MarketView& v = EventWindows().PjsMmo;
  v.lstPjs = {"Ana", "Bruno"};
  v.SelectedPjs = 1;
  MarketCharacterDoubleClicked();
  MarketCharacterDoubleClicked();
  EXPECT_EQ(TakeMessage(), "El personaje ya est\xC3\xA1 agregado");
  v.SelectedPjs = 0;
  MarketCharacterDoubleClicked();
  EXPECT_EQ(v.lstCopyPjs, (std::vector<std::string>{"Bruno", "Ana"}));
  v.SelectedCopyPjs = 0;
  // Removing a chosen row also drops that selection, so the next double click at the same index
  // removes nothing.
  MarketChosenCharacterDoubleClicked();
  EXPECT_EQ(v.lstCopyPjs, std::vector<std::string>{"Ana"});
  MarketChosenCharacterDoubleClicked();  // the row chosen is gone: nothing more removed
  EXPECT_EQ(v.lstCopyPjs, std::vector<std::string>{"Ana"});
}

TEST_F(EventWindowActions, PublishingChecksThePricesAndTitleThenJoinsTheChosenNames) {
  struct Case {
    const char* name;
    std::vector<std::string> chosen;
    const char *gold, *kvp, *title;
    Bytes sent;
    std::string refusal;
  };
  // A publication is id 183, gold and KvP as 32-bit values, the chosen names joined by '-', the
  // title, and a final 0 byte. Checks: at least one character, gold and KvP numeric and not
  // negative, and a title of at least 8 characters ("Vendo", with 5, is too short).
  const Case cases[] = {
      {"two characters", {"Ana", "Bruno"}, "1000", "5", "Vendo dos pjs", B{183}.L(1000).L(5).S("Ana-Bruno").S("Vendo dos pjs").U({0}),
       ""},
      {"none chosen", {}, "0", "0", "Vendo dos pjs", {}, "Tienes que seleccionar al menos 1 personaje"},
      {"negative gold", {"Ana"}, "-1", "0", "Vendo dos pjs", {}, "El valor de las Monedas de Oro debe ser positivo o cero."},
      {"gold no number", {"Ana"}, "mucho", "0", "Vendo dos pjs", {}, "El valor de las Monedas de Oro debe ser positivo o cero."},
      {"negative KvP", {"Ana"}, "0", "-3", "Vendo dos pjs", {}, "El valor de las monedas Kvp debe ser positivo o cero."},
      {"short title", {"Ana"}, "0", "0", "Vendo", {},
       "El t\xC3\xADtulo debe contener 8 car\xC3\xA1" "cteres como m\xC3\xADnimo. Ten en cuenta que es una linea por "
       "publicaci\xC3\xB3n."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forms().Show(FormId::FrmPjsMmo, FormId::frmMain);
    MarketView& v = EventWindows().PjsMmo;
    v.lstCopyPjs = c.chosen, v.txtGld = c.gold, v.txtKvp = c.kvp, v.txtTittle = c.title;
    EXPECT_EQ(Captured(MarketPublishButton), c.sent);
    EXPECT_EQ(TakeMessage(), c.refusal);
    // As with duels, the window closes only when the publication is sent.
    EXPECT_EQ(Forms().IsLoaded(FormId::FrmPjsMmo), !c.refusal.empty());
  }
}

TEST_F(EventWindowActions, TheInformationButtonSendsTheOneBasedPublicationAsAByte) {
  struct Case {
    const char* name;
    int entries, selected;
    const char* entry;
    Bytes sent;
    std::string refusal;
    uint8_t publication;  // kept afterwards
  };
  // The selected row plus one goes out after id 182 and is kept in SelectedMarketPublication: row
  // 2 sends 3 and row 254 sends 255. Row 255 would need 256, so nothing is sent, no box is raised
  // and 0 is kept. A "(Vacio)" row is refused.
  const Case cases[] = {
      {"the third", 5, 2, "Vendo", B{182, 3}, "", 3},
      {"nothing chosen", 5, -1, "Vendo", {}, "Selecciona una publicaci\xC3\xB3n previamente. Tambi\xC3\xA9n podes utilizar Doble Click.", 0},
      {"an empty entry", 5, 1, "(Vacio)", {}, "Selecciona una publicaci\xC3\xB3n que no est\xC3\xA9 vac\xC3\xAD" "a", 0},
      {"the last Byte", 300, 254, "Vendo", B{182, 255}, "", 255},
      {"beyond a Byte", 300, 255, "Vendo", {}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectedMarketPublication() = 0;
    Forms().Show(FormId::FrmPjsMmo, FormId::frmMain);
    MarketView& v = EventWindows().PjsMmo;
    v.lstMercado.assign(static_cast<size_t>(c.entries), c.entry);
    v.SelectedMercado = c.selected;
    EXPECT_EQ(Captured(MarketInfoButton), c.sent);
    EXPECT_EQ(TakeMessage(), c.refusal);
    EXPECT_EQ(SelectedMarketPublication(), c.publication);
    // The market window is unloaded only when the request is sent.
    EXPECT_EQ(Forms().IsLoaded(FormId::FrmPjsMmo), c.sent.empty());
  }
}

TEST_F(EventWindowActions, TheMarketWindowsReplaceOneAnother) {
  struct Case {
    const char* name;
    FormId open;
    std::function<void()> press;
    Bytes sent;
    FormId shown;  // frmMain: nothing new shown
  };
  // Each press unloads the window it came from and may show another. Only closing the offers
  // window sends anything (id 180).
  const Case cases[] = {
      {"offers", FormId::FrmPjsMmo, MarketOffersButton, {}, FormId::FrmOfferMmo},
      {"market close", FormId::FrmPjsMmo, CloseMarketWindow, {}, FormId::frmMain},
      {"publication exit", FormId::FrmInfoMmo, ClosePublicationWindow, {}, FormId::frmMain},
      {"sheet back", FormId::FrmInfoMmoPjs, MarketSheetBackButton, {}, FormId::FrmInfoMmo},
      {"offers close", FormId::FrmOfferMmo, CloseMarketOffers, B{180}, FormId::frmMain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forms().UnloadAll();
    SelectedMarketPublication() = 4;
    Forms().Show(c.open, FormId::frmMain);
    EXPECT_EQ(Captured(c.press), c.sent);
    EXPECT_FALSE(Forms().IsLoaded(c.open));
    if (c.shown != FormId::frmMain) {
      EXPECT_TRUE(Forms().IsVisible(c.shown));
    }
    // The kept publication is reset to 0 only when the market window itself is closed; every other
    // press leaves the 4 set before it.
    EXPECT_EQ(SelectedMarketPublication(), c.open == FormId::FrmPjsMmo && c.shown == FormId::frmMain ? 0 : 4);
  }
}

TEST_F(EventWindowActions, TheOffersWindowKeepsItsListsWhenTheMarketWindowCloses) {
  Forms().Show(FormId::FrmPjsMmo, FormId::frmMain);
  EventWindows().OfferMmo.lstOfferReceive = {"La cuenta x te ofrece comprarlo solo por Kvp+Oro publicado."};
  // Opening the offers window from the market must not clear the offers already received.
  MarketOffersButton();
  EXPECT_EQ(EventWindows().OfferMmo.lstOfferReceive.size(), 1u);
}

TEST_F(EventWindowActions, ThePublicationWindowAsksForSheetsAndConfirmsTheOfferedNames) {
  SelectedMarketPublication() = 2;
  Forms().Show(FormId::FrmInfoMmo);
  MarketAccountView& v = EventWindows().InfoMmo;
  v.lstPjs = {"Vendido"};
  v.SelectedPjs = 0;
  // Double-clicking a character asks for its sheet with id 187, the name and the kept publication
  // 2, and labels the sheet with the name uppercased.
  EXPECT_EQ(Captured(PublicationCharacterDoubleClicked), Bytes(B{187}.S("Vendido").U({2})));
  EXPECT_EQ(EventWindows().InfoMmoPjs.lblName, "VENDIDO");
  EXPECT_TRUE(Forms().IsVisible(FormId::FrmInfoMmo)) << "it stays until the sheet arrives";

  // Confirming with nothing offered still sends id 181, the publication and an empty string, then
  // closes the window.
  EXPECT_EQ(Captured(PublicationConfirmButton), Bytes(B{181, 2}.S(""))) << "no characters offered";
  EXPECT_FALSE(Forms().IsLoaded(FormId::FrmInfoMmo));

  Forms().Show(FormId::FrmInfoMmo);
  v.lstAccount = {"Mio", "Otro"};
  // Double-clicking accounts adds them in click order, and removing the out-of-range row 5 changes
  // nothing, so confirming sends "Otro-Mio".
  v.SelectedAccount = 1, PublicationAccountDoubleClicked();
  v.SelectedAccount = 0, PublicationAccountDoubleClicked();
  v.SelectedCopyAccount = 5, PublicationOfferedDoubleClicked();  // no such row
  EXPECT_EQ(Captured(PublicationConfirmButton), Bytes(B{181, 2}.S("Otro-Mio")));
}

TEST_F(EventWindowActions, AcceptingAnOfferAsksForThePinMaskedAndRefusesAnEmptyOne) {
  struct Case {
    const char* name;
    int offers, selected;
    std::optional<std::string> pin;  // the answer; nothing: no prompt expected
    Bytes sent;
    std::string refusal;
  };
  // Only a selected row from 0 to 255 raises the masked PIN prompt. The accepted PIN is uppercased
  // and sent after id 189, followed by the row as a byte. An empty or cancelled answer is refused
  // with a box, while no row or a row beyond a byte raises nothing.
  const Case cases[] = {
      {"the second offer", 3, 1, "abc1", B{189}.S("ABC1").U({1}), ""},
      {"an empty PIN", 3, 0, "", {}, "No puede estar vac\xC3\xADo"},
      {"the prompt cancelled", 3, 0, std::nullopt, {}, "No puede estar vac\xC3\xADo"},
      {"no offer chosen", 3, -1, {}, {}, ""},
      {"beyond a Byte", 300, 256, {}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarketOffersView& v = EventWindows().OfferMmo;
    v.lstOfferReceive.assign(static_cast<size_t>(c.offers), "oferta");
    v.SelectedReceive = c.selected;
    const bool prompted = c.selected >= 0 && c.selected <= 255;
    const Bytes sent = Captured([&] {
      MarketAcceptOfferButton();
      const InputBoxRequest* box = Dialogs().TopInput();
      // A failing ASSERT here leaves only the lambda, and the early return covers the cases with
      // no prompt, so the outer checks still run.
      ASSERT_EQ(box != nullptr, prompted);
      if (!box) return;
      EXPECT_EQ(box->prompt, "Escribe la clave PIN de la cuenta para confirmar.");
      EXPECT_EQ(box->title, "Control de seguridad");
      EXPECT_TRUE(box->masked);
      Dialogs().AnswerInput(c.pin);
    });
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(TakeMessage(), c.refusal);
  }
}

}  // namespace
}  // namespace kal
