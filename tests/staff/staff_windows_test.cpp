// The help requests, the creature list, the search window, the city panel and the follow
// panel: what their buttons and menus send, and what they refuse.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "staff/city_panel.h"
#include "staff/help_requests.h"
#include "staff/search_window.h"
#include "staff/spawn_and_follow.h"
#include "staff_fixture.h"

namespace kal::test {
namespace {

class StaffWindows_ : public StaffTest {
 protected:
  // Returns "(none)" rather than an empty text when no message box is pending, so the
  // object-creation table can name the no-box case as a plain string.
  static std::string TopMessage() {
    const MessageBoxRequest* box = Dialogs().TopMessage();
    return box ? box->text : std::string("(none)");
  }
};

// The name is what follows the nine-character prefix, up to the first dash. A name may hold
// spaces, and a prefix with an accented letter (one byte longer) still yields the name. With
// nothing before the dash, or an entry too short for the prefix, there is no user. With no dash,
// the rest of the entry is the name.
TEST_F(StaffWindows_, HelpRequestEntriesNameTheirUser) {
  const struct {
    const char* entry;
    std::optional<std::string> user;
  } cases[] = {
      {"Consulta Ana-me perdí", "Ana"},
      {"Consulta Ana María-x-y", "Ana María"},
      {"Consultá Ana-x", "Ana"},  // nine characters, ten bytes
      {"Consulta -sin nombre", std::nullopt},
      {"corto-x", std::nullopt},
      {"", std::nullopt},
      {"Consulta Bruno", "Bruno"},  // no dash: the whole entry
  };
  for (const auto& c : cases) EXPECT_EQ(HelpRequestUser(c.entry), c.user) << c.entry;
}

// The three menu actions share one rule. With no selection, or with an entry holding no name, none
// sends or removes anything. With a named entry, each sends 92, its own subcode and the name.
// Removing also drops the entry and resets the selection to -1.
TEST_F(StaffWindows_, HelpRequestMenuActsOnTheChosenEntry) {
  HelpRequestsView& v = StaffWindows().Msg;
  v.List1 = {"Consulta Ana-ayuda", "corto-x", "Consulta Bruno-hola"};
  v.Selected = -1;
  EXPECT_EQ(Captured(GoToHelpRequestUser), Bytes{});
  v.Selected = 1;  // too short to hold a name
  EXPECT_EQ(Captured(BringHelpRequestUser), Bytes{});
  EXPECT_EQ(Captured(RemoveHelpRequest), Bytes{});
  EXPECT_EQ(v.List1.size(), 3u);
  v.Selected = 0;
  EXPECT_EQ(Captured(GoToHelpRequestUser), B({92, 16}).S("Ana").bytes);
  EXPECT_EQ(Captured(BringHelpRequestUser), B({92, 40}).S("Ana").bytes);
  EXPECT_EQ(Captured(RemoveHelpRequest), B({92, 15}).S("Ana").bytes);
  EXPECT_EQ(v.List1, (std::vector<std::string>{"corto-x", "Consulta Bruno-hola"}));
  EXPECT_EQ(v.Selected, -1);
}

// Closing both hides the form and empties the list, so a reopened window starts without old
// requests.
TEST_F(StaffWindows_, ClosingHelpRequestsHidesAndClears) {
  Forms().Show(FormId::frmMSG, FormId::frmMain);
  StaffWindows().Msg.List1 = {"Consulta Ana-ayuda"};
  CloseHelpRequests();
  EXPECT_FALSE(Forms().IsVisible(FormId::frmMSG));
  EXPECT_TRUE(StaffWindows().Msg.List1.empty());
}

// As the view starts, no creature is chosen and nothing is sent. The message carries the 0-based
// selection plus one: "Oso" at 1 sends 2. A selection past the last entry sends nothing.
TEST_F(StaffWindows_, SummonSendsTheChosenPlace) {
  SpawnListView& v = StaffWindows().SpawnList;
  v.lstCriaturas = {"Lobo", "Oso"};
  EXPECT_EQ(Captured(SummonSelectedCreature), Bytes{});
  v.Selected = 1;
  EXPECT_EQ(Captured(SummonSelectedCreature), B({92, 42}).I(2).bytes);
  v.Selected = 2;
  EXPECT_EQ(Captured(SummonSelectedCreature), Bytes{});
}

TEST_F(StaffWindows_, StopFollowingSendsOne) { EXPECT_EQ(Captured(StopFollowing), B({92, 137}).S("1").bytes); }

// The object box opens holding a prompt text. Each search empties the result lists before deciding
// to send, so even an empty creature box, which sends nothing, clears them.
TEST_F(StaffWindows_, SearchesClearTheListsAndSendNonEmptyBoxes) {
  SearchView& v = StaffWindows().Buscar;
  EXPECT_EQ(v.txtObj, "Ingrese nombre de objeto(ej: espada)");
  v.List1 = {"x"};
  v.ListCrearObj = {"1"};
  v.txtObj = "espada";
  EXPECT_EQ(Captured(SearchObjects), B({92, 151}).S("espada").bytes);
  EXPECT_TRUE(v.List1.empty() && v.ListCrearObj.empty());
  v.txtNpc = "";
  v.List1 = {"x"};
  EXPECT_EQ(Captured(SearchCreatures), Bytes{});
  EXPECT_TRUE(v.List1.empty());
  v.txtNpc = "lobo";
  EXPECT_EQ(Captured(SearchCreatures), B({92, 150}).S("lobo").bytes);
}

// Each case starts from one listed object, "1020", which the message sends as a number followed by
// the amount. Zero, negative, non-numeric and 40000 are refused with the box text left as typed;
// 9999 is accepted. An empty amount is sent as 1 and written back as "1", but with no object
// chosen it stays empty.
TEST_F(StaffWindows_, CreateObjectChecksTheAmountThenTheChoice) {
  const struct {
    const char* name;
    const char* amount;
    int selected;
    Bytes sent;
    const char* box;
    const char* amountAfter;
  } cases[] = {
      {"five", "5", 0, B({92, 77}).I(1020).I(5), "(none)", "5"},
      {"empty becomes one", "", 0, B({92, 77}).I(1020).I(1), "(none)", "1"},
      {"the initial amount", "9999", 0, B({92, 77}).I(1020).I(9999), "(none)", "9999"},
      {"zero", "0", 0, {}, "Cantidad Incorrecta.", "0"},
      {"negative", "-3", 0, {}, "Cantidad Incorrecta.", "-3"},
      {"not a number", "5a", 0, {}, "Cantidad Incorrecta.", "5a"},
      {"too big", "40000", 0, {}, "Cantidad Incorrecta.", "40000"},
      {"no object", "5", -1, {}, "Error, seleccione un OBJETO.", "5"},
      {"no object, empty amount stays", "", -1, {}, "Error, seleccione un OBJETO.", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SearchView& v = StaffWindows().Buscar;
    v.ListCrearObj = {"1020"};
    v.SelectedObj = c.selected;
    v.txtCant = c.amount;
    EXPECT_EQ(Captured(CreateSelectedObject), c.sent);
    EXPECT_EQ(TopMessage(), c.box);
    EXPECT_EQ(v.txtCant, c.amountAfter);
    // Clears the pending boxes so the next case's top message is its own.
    Dialogs().Clear();
  }
}

// No creature chosen gives a refusal box. Once entry 0 is chosen, its text "7" is sent as a
// number.
TEST_F(StaffWindows_, CreateCreatureParsesAcc) {
  SearchView& v = StaffWindows().Buscar;
  v.ListCrearNpcs = {"7"};
  EXPECT_EQ(Captured(CreateSelectedCreature), Bytes{});
  EXPECT_EQ(TopMessage(), "Error, seleccione un NPC.");
  Dialogs().Clear();
  v.SelectedNpc = 0;
  EXPECT_EQ(Captured(CreateSelectedCreature), B({92, 89}).I(7).bytes);
}

TEST_F(StaffWindows_, CityButtonsTakeOnlyStaff) {
  // The fixture's rank 2 is enough to send the account's character name and the fixed values the
  // test expects. Rank 0 sends nothing.
  EXPECT_EQ(Captured([] { TeleportToCity(kCityTeleports[1]); }), B({92, 12}).S("Gm Lia").I(34).U({26, 72}).bytes);
  CharacterAt(1).Rank = 0;
  EXPECT_EQ(Captured([] { TeleportToCity(kCityTeleports[1]); }), Bytes{});
}

// With no user named in Combo1 neither request sends. Once a name is set both send something; only
// that they are not empty is checked here.
TEST_F(StaffWindows_, IntegrityButtonsNeedAUser) {
  EXPECT_EQ(Captured(AskCaptions), Bytes{});
  EXPECT_EQ(Captured(AskProcesses), Bytes{});
  StaffWindows().PanelGMS.Combo1 = "Ana";
  EXPECT_FALSE(Captured(AskCaptions).empty());
  EXPECT_FALSE(Captured(AskProcesses).empty());
}

}  // namespace
}  // namespace kal::test
