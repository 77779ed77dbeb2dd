// The clan windows' work: list filters, text limits, what each button sends and what it
// refuses before sending anything, and the foundation sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/text_encoding.h"
#include "core/views/social_windows.h"
#include "protocol/clan_diplomacy_actions.h"
#include "protocol/clan_foundation.h"
#include "protocol/clan_list_filters.h"
#include "protocol/clan_window_actions.h"
#include "protocol/outgoing_capture.h"
#include "support/social_windows_test.h"

namespace kal {
namespace {

using test::B;
using test::Bytes;
using test::Captured;
using Names = std::vector<std::string>;

// Runs on test::SocialWindowsTest. BoxText gives the top message box's text, or "(no box)" so that
// a missing box shows clearly in a failed comparison.
class ClanWindows : public test::SocialWindowsTest {
 protected:
  static std::string BoxText() {
    const MessageBoxRequest* box = Dialogs().TopMessage();
    return box ? box->text : std::string("(no box)");
  }
  // Shorthand for the shared SocialWindows() view that every action reads its boxes and lists from
  // and writes back to.
  static SocialWindowsView& V() { return SocialWindows(); }
};

// The filter matches anywhere in the name without regard to case, including the two-byte ñ against
// Ñ. The space in "s o" is matched as it is, and the result keeps the input's order.
TEST_F(ClanWindows, FilterKeepsStoredOrderAndIgnoresCaseAndPlace) {
  const Names clans = {"Romanos", "Lobos", "Los Ogros", "PE\xC3\x91" "A", "Ca\xC3\xB1" "a"};
  const struct {
    const char* filter;
    Names shown;
  } cases[] = {
      {"ro", {"Romanos", "Los Ogros"}},
      {"RO", {"Romanos", "Los Ogros"}},
      {"", clans},
      {"\xC3\xB1" "a", {"PE\xC3\x91" "A", "Ca\xC3\xB1" "a"}},  // ñ matches Ñ
      {"s o", {"Los Ogros"}},
      {"zz", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterClanEntries(clans, c.filter), c.shown) << c.filter;
}

// Each filter reads only its own box and refills only its own list from Guilds.GuildNames or
// Guilds.GuildMembers, which is why clearing the box brings all three names back.
TEST_F(ClanWindows, EachFilterBoxRefillsItsOwnListFromTheKeptNames) {
  V().Guilds.GuildNames = {"Romanos", "Lobos", "Los Ogros"};
  V().Guilds.GuildMembers = {"Rocio", "Ana", "Pedro"};
  struct Case {
    const char* name;
    void (*type)(const char*);
    void (*filter)();
    Names (*list)();
    Names expected;
  };
  const Case cases[] = {
      {"adm", [](const char* t) { V().GuildAdm.txtBuscar = t; }, FilterGuildAdmList,
       [] { return V().GuildAdm.GuildsList; }, {"Romanos", "Los Ogros"}},
      {"member", [](const char* t) { V().GuildMember.txtSearch = t; }, FilterGuildMemberClans,
       [] { return V().GuildMember.lstClanes; }, {"Romanos", "Los Ogros"}},
      {"leader clans", [](const char* t) { V().GuildLeader.txtFiltrarClanes = t; }, FilterLeaderClans,
       [] { return V().GuildLeader.guildslist; }, {"Romanos", "Los Ogros"}},
      {"leader members", [](const char* t) { V().GuildLeader.txtFiltrarMiembros = t; }, FilterLeaderMembers,
       [] { return V().GuildLeader.members; }, {"Rocio", "Pedro"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.type("ro");
    c.filter();
    EXPECT_EQ(c.list(), c.expected);
    c.type("");
    c.filter();
    EXPECT_EQ(c.list().size(), 3u) << "an empty filter shows everything";
  }
}

// When only one clan is kept, the admin and member filters leave that list untouched even if the
// text matches nothing. The leader's clan filter still empties its list.
TEST_F(ClanWindows, ListAndMemberFiltersLeaveASingleClanAlone) {
  V().Guilds.GuildNames = {"Romanos"};
  V().GuildAdm.GuildsList = {"Romanos"};
  V().GuildAdm.txtBuscar = "zz";
  FilterGuildAdmList();
  EXPECT_EQ(V().GuildAdm.GuildsList, Names{"Romanos"});
  V().GuildMember.lstClanes = {"Romanos"};
  V().GuildMember.txtSearch = "zz";
  FilterGuildMemberClans();
  EXPECT_EQ(V().GuildMember.lstClanes, Names{"Romanos"});
  V().GuildLeader.txtFiltrarClanes = "zz";  // the leader's filter has no such rule
  FilterLeaderClans();
  EXPECT_TRUE(V().GuildLeader.guildslist.empty());
}

// Refiltering sets Selected to -1, so the row chosen before can't point at a different clan in the
// new list. The details ask then sends nothing and shows kSelectClanText.
TEST_F(ClanWindows, FilteringDropsTheSelectionSoNoOtherRowIsAskedFor) {
  V().Guilds.GuildNames = {"Romanos", "Lobos", "Los Ogros"};
  V().GuildAdm.GuildsList = V().Guilds.GuildNames;
  V().GuildAdm.Selected = 1;
  V().GuildAdm.txtBuscar = "ro";
  FilterGuildAdmList();
  EXPECT_EQ(V().GuildAdm.Selected, -1);
  EXPECT_TRUE(Captured(AskAdmClanDetails).empty());
  EXPECT_EQ(BoxText(), kSelectClanText);
}

// CutToLimit trims the text in place and reports whether it cut. The limit counts UTF-8
// characters, so 400 two-byte letters are kept whole and 401 are cut to 400.
TEST_F(ClanWindows, BoxesAreCutBackToTheirLimitsInCharacters) {
  const struct {
    size_t limit;
    std::string text;
    bool cut;
    size_t chars;
  } cases[] = {
      {kClanDescriptionLimit, std::string(520, 'a'), false, 520},
      {kClanDescriptionLimit, std::string(521, 'a'), true, 520},
      {kCommandmentLimit, std::string(101, 'b'), true, 100},
      {kClanNewsLimit, std::string(600, 'c'), true, 512},
      {kCommentLimit, std::string(521, 'd'), true, 520},
      {kApplicationLimit, std::string(401, 'e'), true, 400},
      // 400 "ñ" are 800 bytes but only 400 characters.
      {kApplicationLimit, [] { std::string s; for (int i = 0; i < 400; ++i) s += "\xC3\xB1"; return s; }(), false, 400},
      {kApplicationLimit, [] { std::string s; for (int i = 0; i < 401; ++i) s += "\xC3\xB1"; return s; }(), true, 400},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(CutToLimit(text, c.limit), c.cut) << c.limit;
    EXPECT_EQ(CharCount(text), c.chars);
  }
}

// Each ask sends id 74 with the selected clan. EsLeader starts as the opposite of the expected
// value, so the test proves that every ask writes it, and that only the leader window sets it to
// true.
TEST_F(ClanWindows, DetailsRequestsTellTheBriefWhetherALeaderAsked) {
  V().GuildAdm.GuildsList = {"Romanos"};
  V().GuildAdm.Selected = 0;
  V().GuildMember.lstClanes = {"Lobos"};
  V().GuildMember.SelectedClan = 0;
  V().GuildLeader.guildslist = {"Ogros"};
  V().GuildLeader.SelectedClan = 0;
  const struct {
    const char* name;
    void (*ask)();
    bool leader;
    Bytes sent;
  } cases[] = {
      {"adm", AskAdmClanDetails, false, B({74}).S("Romanos")},
      {"member", AskMemberClanDetails, false, B({74}).S("Lobos")},
      {"leader", AskLeaderClanDetails, true, B({74}).S("Ogros")},
  };
  for (const auto& c : cases) {
    V().GuildBrief.EsLeader = !c.leader;
    EXPECT_EQ(Captured(c.ask), c.sent) << c.name;
    EXPECT_EQ(V().GuildBrief.EsLeader, c.leader) << c.name;
  }
}

// With no selection the member and leader asks return silently; only the admin clan list raises a
// box.
TEST_F(ClanWindows, WithoutASelectionOnlyTheClanListComplains) {
  for (void (*ask)() : {AskMemberClanDetails, AskLeaderClanDetails, AskLeaderMemberDetails, AskLeaderRequestDetails})
    EXPECT_TRUE(Captured(ask).empty());
  EXPECT_TRUE(Dialogs().Empty());
  EXPECT_TRUE(Captured(AskAdmClanDetails).empty());
  EXPECT_EQ(BoxText(), "Debes seleccionar un clan para ver sus detalles.");
}

// Both sheets send id 104 with a name, and SelectedMember 1 picks "Bruno". The member sheet sets
// frmType to 0 and the request sheet sets it to 1.
TEST_F(ClanWindows, LeaderSheetButtonsChooseTheSheetsKind) {
  V().GuildLeader.members = {"Ana", "Bruno"};
  V().GuildLeader.SelectedMember = 1;
  V().GuildLeader.solicitudes = {"Carla"};
  V().GuildLeader.SelectedRequest = 0;
  V().CharInfo.frmType = 1;
  EXPECT_EQ(Captured(AskLeaderMemberDetails), Bytes(B({104}).S("Bruno")));
  EXPECT_EQ(V().CharInfo.frmType, 0);
  EXPECT_EQ(Captured(AskLeaderRequestDetails), Bytes(B({104}).S("Carla")));
  EXPECT_EQ(V().CharInfo.frmType, 1);
}

// Both the CRLF and the bare LF in the news become one 0xBA byte each.
TEST_F(ClanWindows, LeaderNewsAndRequestsOfTheLeaderWindow) {
  V().GuildLeader.txtguildnews = "Hola\r\nclan\nfin";
  EXPECT_EQ(Captured(SendLeaderNews), Bytes(B({103}).S("Hola\xBA" "clan\xBA" "fin")));
  EXPECT_EQ(Captured(AskPeaceProposals), Bytes(B({57})));
  EXPECT_EQ(Captured(AskMemberClanNews), Bytes(B({153})));
}

TEST_F(ClanWindows, ElectionsAreSentOnlyOnYesAndTheWindowClosesEitherWay) {
  // Static so the capture-less callback lambda can count calls. The count must reach 1 for either
  // answer, while id 72 goes out only on Yes.
  static int closed = 0;
  for (const MsgBoxResult answer : {MsgBoxResult::Yes, MsgBoxResult::No}) {
    closed = 0;
    AskClanElections([] { ++closed; });
    const MessageBoxRequest* box = Dialogs().TopMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, "\xC2\xBF" "Est\xC3\xA1s seguro de abrir elecciones?");
    EXPECT_EQ(box->title, "Opciones del clan");
    EXPECT_EQ(box->buttons, MsgBoxButtons::YesNo);
    const Bytes sent = Captured([answer] { Dialogs().Answer(answer); });
    EXPECT_EQ(sent, answer == MsgBoxResult::Yes ? Bytes(B({72})) : Bytes{});
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(ClanWindows, AnEmptyWebAddressSendsNothingAndTheWindowClosesAnyway) {
  for (const char* url : {"", "kalvoria.example"}) {
    // The window is shown over the leader window on each pass, because sending unloads it even
    // when the address is empty and nothing is sent.
    Forms().Show(FormId::frmGuildURL, FormId::frmGuildLeader);
    V().GuildURL.txtUrl = url;
    const Bytes sent = Captured(SendClanWebAddress);
    EXPECT_EQ(sent, *url ? Bytes(B({60}).S(url)) : Bytes{});
    EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildURL));
  }
}

TEST_F(ClanWindows, TheFoundationOptionsTellTheAlignmentAtOnce) {
  const struct {
    ClanOption option;
    uint8_t sent;
  } cases[] = {{ClanOption::ArmadaReal, 0}, {ClanOption::Neutral, 2}, {ClanOption::LegionOscura, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(Captured([&] { ChooseClanAlignment(c.option); }), Bytes(B({143, c.sent})));
    EXPECT_EQ(V().GuildFoundation.Alignment, c.option);
  }
}

// An empty name or web box is refused before the alignment is looked at. An empty refusal means
// the view may go ahead.
TEST_F(ClanWindows, FoundationRefusesAnEmptyBoxOrNoAlignment) {
  const struct {
    const char* name;
    const char* web;
    ClanOption option;
    const char* refusal;
  } cases[] = {
      {"", "", ClanOption::Neutral, "Debe rellenar todos los datos"},
      {"", "web", ClanOption::Neutral, "Debe rellenar todos los datos"},  // either box alone is refused
      {"Lobos", "", ClanOption::Neutral, "Debe rellenar todos los datos"},
      {"Lobos", "web", ClanOption::None, "Debes elegir alguna alineaci\xC3\xB3n"},
      {"", "", ClanOption::None, "Debe rellenar todos los datos"},
      {"Lobos", "web", ClanOption::ArmadaReal, ""},
  };
  for (const auto& c : cases) {
    const GuildFoundationView view{c.name, c.web, c.option};
    EXPECT_EQ(FoundationRefusal(view), c.refusal) << c.name << '/' << c.web;
  }
}

// The foundation runs in steps. While a box is empty, Next refuses and keeps the window. Once both
// are filled, Next moves the name and web into Guilds and swaps to a non-modal details window
// without sending anything. Confirm sends only when four commandments are filled.
TEST_F(ClanWindows, FoundingGoesFromTheFoundationWindowToTheDetailsAndSendsOnce) {
  V().Guilds.CreatingGuild = true;
  Forms().Show(FormId::frmGuildFoundation, FormId::frmMain);
  V().GuildFoundation = {"Lobos", "", ClanOption::Neutral};
  EXPECT_TRUE(Captured(FoundationNext).empty());
  EXPECT_EQ(BoxText(), kFillEverythingText);
  Dialogs().Clear();
  EXPECT_TRUE(Forms().IsVisible(FormId::frmGuildFoundation));

  V().GuildFoundation.txtWeb = "lobos.example";
  EXPECT_TRUE(Captured(FoundationNext).empty());
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildFoundation));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmGuildDetails));
  EXPECT_FALSE(Forms().Get(FormId::frmGuildDetails).modal);
  EXPECT_EQ(V().Guilds.PendingClanName, "Lobos");
  EXPECT_EQ(V().Guilds.PendingClanWeb, "lobos.example");

  V().GuildDetails.txtDesc = "Somos\r\nlobos";
  // Only three of the eight entries are non-empty here, one short of the four required.
  V().GuildDetails.txtCodex1 = {"uno", "", "dos", "", "tres", "", "", ""};
  EXPECT_TRUE(Captured(ConfirmClanDetails).empty());
  EXPECT_EQ(BoxText(), "Debes definir al menos cuatro mandamientos.");
  Dialogs().Clear();
  EXPECT_TRUE(V().Guilds.CreatingGuild);

  V().GuildDetails.txtCodex1[7] = "cuatro";
  // The length 23 is given because the literal holds NUL bytes. The eight entries, empty ones
  // kept, are joined by seven NULs: 16 letters plus 7 separators.
  const std::string codex = std::string("uno\0\0dos\0\0tres\0\0\0cuatro", 23);
  // While founding, id 36 carries the description with its line break marked, then the pending
  // name and web, then the commandments. Sending clears CreatingGuild and unloads the details
  // window.
  EXPECT_EQ(Captured(ConfirmClanDetails), Bytes(B({36}).S("Somos\xBAlobos").S("Lobos").S("lobos.example").S(codex)));
  EXPECT_FALSE(V().Guilds.CreatingGuild);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildDetails));
}

TEST_F(ClanWindows, TheDetailsWindowEditsTheRulesOfAClanThatExists) {
  V().GuildDetails.txtDesc = "d";
  V().GuildDetails.txtCodex1 = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const std::string codex = std::string("1\0" "2\0" "3\0" "4\0" "5\0" "6\0" "7\0" "8", 15);
  // With CreatingGuild unset, the same button sends id 50 with only the description and the
  // commandments: 8 digits and 7 NULs make 15 bytes.
  EXPECT_EQ(Captured(ConfirmClanDetails), Bytes(B({50}).S("d").S(codex)));
}

// Peace sets mode 2 and alliance sets mode 1 on the modal comment window for the brief's clan.
// Applying fills the modal application window, and declaring war sends id 58 at once and closes
// the brief.
TEST_F(ClanWindows, BriefButtonsOpenTheCommentAndApplicationWindowsForThisClan) {
  Forms().Show(FormId::frmGuildBrief, FormId::frmMain);
  V().GuildBrief.nombre = "Ogros";
  OfferClanPeace();
  EXPECT_EQ(V().Commet.t, 2);
  EXPECT_EQ(V().Commet.Nombre, "Ogros");
  EXPECT_TRUE(Forms().Get(FormId::frmCommet).modal);
  Forms().Unload(FormId::frmCommet);
  OfferClanAlliance();
  EXPECT_EQ(V().Commet.t, 1);
  ApplyToClan();
  EXPECT_EQ(V().GuildSol.Clan, "Ogros");
  EXPECT_TRUE(Forms().Get(FormId::frmGuildSol).modal);
  EXPECT_EQ(Captured(DeclareClanWar), Bytes(B({58}).S("Ogros")));
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildBrief));
}

TEST_F(ClanWindows, TheApplicationTurnsCommasAndLineBreaks) {
  Forms().ShowModal(FormId::frmGuildSol, FormId::frmGuildBrief);
  RecieveSolicitud("Ogros");
  V().GuildSol.Text1 = "Hola, soy yo\r\nchau";
  // In an application each comma becomes a semicolon and the line break becomes one 0xBA byte,
  // placed after the clan name set by RecieveSolicitud.
  EXPECT_EQ(Captured(SendClanApplication), Bytes(B({73}).S("Ogros").S("Hola; soy yo\xBA" "chau")));
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildSol));
}

// The box's text starts with the target clan's name, followed by the sentence for the mode; modes
// 1 and 2 share one sentence. Nothing is sent and the window stays up.
TEST_F(ClanWindows, AnEmptyCommentIsRefusedWithTheTargetFirstAndTheWindowStays) {
  const struct {
    int t;
    const char* refusal;
  } cases[] = {
      {1, "OgrosDebes redactar un mensaje solicitando la paz o alianza al l\xC3\xAD" "der de "},
      {2, "OgrosDebes redactar un mensaje solicitando la paz o alianza al l\xC3\xAD" "der de "},
      {3, "OgrosDebes indicar el motivo por el cual rechazas la membres\xC3\xAD" "a de "},
  };
  for (const auto& c : cases) {
    Forms().Show(FormId::frmCommet, FormId::frmMain);
    V().Commet = {c.t, "Ogros", ""};
    EXPECT_TRUE(Captured(SendClanComment).empty());
    EXPECT_EQ(BoxText(), c.refusal);
    EXPECT_TRUE(Forms().IsVisible(FormId::frmCommet));
    Dialogs().Clear();
  }
}

// Peace (mode 1, id 38) and alliance (mode 2, id 37) keep the comma and mark the line break with
// 0xBA. A rejection (mode 3, id 71) turns the comma and the line break each into one space, giving
// "a  b c".
TEST_F(ClanWindows, CommentsGoOutByMode) {
  const struct {
    int t;
    Bytes sent;
  } cases[] = {
      {1, B({38}).S("Ogros").S("a, b\xBA" "c")},
      {2, B({37}).S("Ogros").S("a, b\xBA" "c")},
      {3, B({71}).S("Ogros").S("a  b c")},
  };
  for (const auto& c : cases) {
    Forms().Show(FormId::frmCommet, FormId::frmMain);
    V().Commet = {c.t, "Ogros", "a, b\r\nc"};
    EXPECT_EQ(Captured(SendClanComment), c.sent) << c.t;
    EXPECT_FALSE(Forms().IsLoaded(FormId::frmCommet));
  }
}

// The rejection comment goes to the name on the character sheet. After it is sent, only one of the
// two "Pepe" requests is removed, the sheet is unloaded and the leader window stays.
TEST_F(ClanWindows, RejectingAnApplicantTakesThemOffTheRequestsAndClosesTheSheet) {
  Forms().Show(FormId::frmGuildLeader, FormId::frmMain);
  V().GuildLeader.solicitudes = {"Ana", "Pepe", "Pepe"};
  Forms().Show(FormId::frmCharInfo, FormId::frmMain);
  V().CharInfo.Nombre = "Pepe";
  RejectApplicant();
  EXPECT_TRUE(Forms().IsVisible(FormId::frmCommet));
  EXPECT_FALSE(Forms().Get(FormId::frmCommet).modal);
  V().Commet.Text1 = "no, gracias";
  EXPECT_EQ(Captured(SendClanComment), Bytes(B({71}).S("Pepe").S("no  gracias")));
  EXPECT_EQ(V().GuildLeader.solicitudes, (Names{"Ana", "Pepe"}));
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmCharInfo));
  EXPECT_TRUE(Forms().IsVisible(FormId::frmGuildLeader));
}

TEST_F(ClanWindows, AcceptingOrExpellingAsksForAFreshLeaderWindow) {
  const struct {
    void (*press)();
    uint8_t id;
  } cases[] = {{AcceptApplicant, 67}, {ExpelMember, 102}};
  for (const auto& c : cases) {
    Forms().Show(FormId::frmGuildLeader, FormId::frmMain);
    Forms().Show(FormId::frmCharInfo, FormId::frmMain);
    V().CharInfo.Nombre = "Pepe";
    // Both send the name and a trailing byte 24, and both unload the leader window and the sheet.
    EXPECT_EQ(Captured(c.press), Bytes(B({c.id}).S("Pepe").U({24})));
    EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildLeader));
    EXPECT_FALSE(Forms().IsLoaded(FormId::frmCharInfo));
  }
  V().CharInfo.Nombre = "Pepe";
  // Asking for an applicant's text sends id 41 with the sheet's name.
  EXPECT_EQ(Captured(AskApplicantText), Bytes(B({41}).S("Pepe")));
}

// The list's type picks the ids: 39, 55 and 53 for type 1, and 40, 52 and 54 for type 2. Reading
// the text keeps the window, while accepting or rejecting closes it. With selection -1 every
// button sends nothing and the window stays.
TEST_F(ClanWindows, TheProposalsButtonsFollowTheListsKind) {
  const struct {
    int type;
    void (*press)();
    uint8_t id;
    bool closes;
  } cases[] = {
      {1, AskProposalText, 39, false}, {1, AcceptProposal, 55, true}, {1, RejectProposal, 53, true},
      {2, AskProposalText, 40, false}, {2, AcceptProposal, 52, true}, {2, RejectProposal, 54, true},
  };
  for (const auto& c : cases) {
    Forms().Show(FormId::frmPeaceProp, FormId::frmMain);
    // The view holds the list, its type and the selected row, so row 1 sends "Ogros".
    V().PeaceProp = {{"Romanos", "Ogros"}, c.type, 1};
    EXPECT_EQ(Captured(c.press), Bytes(B({c.id}).S("Ogros"))) << int(c.id);
    EXPECT_EQ(Forms().IsLoaded(FormId::frmPeaceProp), !c.closes) << int(c.id);
    Forms().Unload(FormId::frmPeaceProp);
    Forms().Show(FormId::frmPeaceProp, FormId::frmMain);
    V().PeaceProp = {{"Romanos"}, c.type, -1};
    EXPECT_TRUE(Captured(c.press).empty()) << "nothing selected";
    EXPECT_TRUE(Forms().IsLoaded(FormId::frmPeaceProp));
  }
}

// Every two-byte mark \xC2\xBA becomes CRLF, also when repeated or last. The similar \xC2\xAA is
// left alone, and empty text stays empty.
TEST_F(ClanWindows, RequestTextsTurnEveryMarkBackIntoALineBreak) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"sin marcas", "sin marcas"},
      {"a\xC2\xBA" "b", "a\r\nb"},
      {"\xC2\xBA\xC2\xBA", "\r\n\r\n"},
      {"fin\xC2\xBA", "fin\r\n"},
      {"\xC2\xAA", "\xC2\xAA"},  // "ª" is another letter
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(RequestTextWithLineBreaks(text), shown) << text;
}

}  // namespace
}  // namespace kal
