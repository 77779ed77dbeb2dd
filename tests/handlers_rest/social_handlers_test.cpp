/*
 * Drives the social-window message handlers and checks what each one leaves in SocialWindows,
 * which forms it shows over frmMain, and what it queues for the server. Send delivers one encoded
 * message. Feed hands joined or raw bytes to the dispatcher, so a test can put a malformed message
 * ahead of a well-formed MsgPartyTotals and prove that dispatch went on after the logged error.
 * The fixture's SetUp clears the views and the outgoing queue before each test. Tests that compare
 * race, class or head names call InitConstantTables or InitHeadTables first, so the expected
 * values come from the same tables.
 */
#include <string>

#include "core/game_tables_fixed.h"
#include "net/handlers/rest_list_fields.h"
#include "net/messages/server_rest_social.h"
#include "net/messages/server_rest_staff.h"
#include "protocol/messages/client_status.h"
#include "rest_fixture.h"

namespace kal::test {
namespace {

using namespace std::string_literals;

// An empty subclass gives these tests their own suite name while keeping RestHandlerTest's reset
// of the views and the queue.
class Social : public RestHandlerTest {};

TEST_F(Social, GuildListsAreKeptAndShownOverTheMainWindow) {
  // Lists travel NUL-separated, and the s suffix keeps the embedded zeros in the std::string. The
  // member count "3" is derived from the three names, and an empty request string still yields one
  // empty entry.
  Send(MsgClanLeaderWindow{"Alfa\0Beta"s, "Ana\0Bruno\0Carla"s, "Noticia", ""});
  const SocialWindowsView& v = SocialWindows();
  EXPECT_EQ(v.Guilds.GuildNames, (std::vector<std::string>{"Alfa", "Beta"}));
  EXPECT_EQ(v.Guilds.GuildMembers.size(), 3u);
  EXPECT_EQ(v.GuildLeader.Miembros, "3");
  EXPECT_EQ(v.GuildLeader.txtguildnews, "Noticia");
  EXPECT_EQ(v.GuildLeader.solicitudes, std::vector<std::string>{""});
  EXPECT_TRUE(ShownOwned(FormId::frmGuildLeader));

  // A list of guilds alone replaces GuildNames and shows the admin form rather than the leader
  // form.
  Send(MsgClanListWindow{"Gamma"});
  EXPECT_EQ(v.Guilds.GuildNames, std::vector<std::string>{"Gamma"});
  EXPECT_EQ(v.Guilds.GuildMembers.size(), 3u);  // untouched by a list of guilds alone
  EXPECT_TRUE(ShownOwned(FormId::frmGuildAdm));
}

TEST_F(Social, ClanDetailsCodexShortListLeavesLabelsEmptyLongListFails) {
  // Preset so the handler takes its leader path, which makes the diplomacy buttons visible.
  SocialWindows().GuildBrief.EsLeader = true;
  MsgClanDetails m;
  m.Name = "Alfa";
  m.ElectionsOpen = true;
  // Two codex entries: index 0 takes the first, index 1 takes the second, and the later labels,
  // checked at 2 and 7, are left empty.
  m.Codex = "uno\0dos"s;
  Send(m);
  const GuildBriefView& v = SocialWindows().GuildBrief;
  EXPECT_EQ(v.eleccion, "ABIERTA");
  EXPECT_EQ(v.Codex[1], "dos");
  EXPECT_EQ(v.Codex[2], "");
  EXPECT_EQ(v.Codex[7], "");
  EXPECT_TRUE(v.DiplomacyButtonsVisible);

  m.Name = "Beta";
  // Nine entries make the long list the handler rejects. The brief keeps the first name, the error
  // is logged, and the MsgPartyTotals joined after it is still dispatched.
  m.Codex = "1\0" "2\0" "3\0" "4\0" "5\0" "6\0" "7\0" "8\0" "9"s;
  Feed(Join({Encode(m), Encode(MsgPartyTotals{5, 6})}));
  EXPECT_EQ(v.nombre, "Alfa");
  EXPECT_NE(Log().find("Error en HandleIncomingData"), std::string::npos);
  EXPECT_EQ(SocialWindows().Party.lblOroObtenido, "6");  // dispatch went on
}

TEST_F(Social, NewsListsOneGuildPerLineAndOfferKinds) {
  // Each war guild is followed by CRLF, so two names give "A\r\nB\r\n", while an empty ally list
  // still yields a single CRLF.
  Send(MsgClanNewsWindow{"hola", "A\0B"s, ""});
  EXPECT_EQ(SocialWindows().GuildNews.txtClanesGuerra, "A\r\nB\r\n");
  EXPECT_EQ(SocialWindows().GuildNews.txtClanesAliados, "\r\n");
  // An alliance offer list sets ProposalType 2 and a peace offer list sets 1, and each one
  // replaces the list rather than adding to it.
  Send(MsgAllianceOfferList{"X"});
  EXPECT_EQ(SocialWindows().PeaceProp.ProposalType, 2);
  Send(MsgPeaceOfferList{"Y"});
  EXPECT_EQ(SocialWindows().PeaceProp.ProposalType, 1);
  EXPECT_EQ(SocialWindows().PeaceProp.lista, std::vector<std::string>{"Y"});
}

TEST_F(Social, FoundationFlagOnlyFromTheFlaggedMessage) {
  // The plain foundation message shows the form without setting CreatingGuild; only the flagged
  // variant sets it.
  Send(MsgClanFoundationWindowPlain{});
  EXPECT_FALSE(SocialWindows().Guilds.CreatingGuild);
  EXPECT_TRUE(ShownOwned(FormId::frmGuildFoundation));
  Send(MsgClanFoundationWindow{});
  EXPECT_TRUE(SocialWindows().Guilds.CreatingGuild);
  // Setting the request text updates the view without loading frmUserRequest.
  Send(MsgRequestTextSet{"pedido"});
  EXPECT_EQ(SocialWindows().UserRequest.Peticion, "pedido");
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmUserRequest));
}

TEST_F(Social, RequestTextsGetTheirLineBreaksBack) {
  // "º" travels in Windows-1252 as 0xBA.
  Send(MsgRequestTextSet{"uno\xC2\xBA" "dos\xC2\xBA\xC2\xBA" "tres"});
  // Each UTF-8 "º" (C2 BA) becomes CRLF, so the doubled one yields an empty line between "dos" and
  // "tres".
  EXPECT_EQ(SocialWindows().UserRequest.Peticion, "uno\r\ndos\r\n\r\ntres");
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmUserRequest));
  // The window message also converts a leading "º", and unlike the text-only message it shows the
  // form over frmMain.
  Send(MsgRequestWindow{"\xC2\xBA" "hola"});
  EXPECT_EQ(SocialWindows().UserRequest.Peticion, "\r\nhola");
  EXPECT_TRUE(ShownOwned(FormId::frmUserRequest));
}

TEST_F(Social, CharacterSheetStatusAndButtons) {
  // Loads the name tables, so Raza can be compared with RaceName(1).
  InitConstantTables();
  MsgCharacterSheet m;
  m.Name = "Pepe";
  m.Race = 1;
  m.Class = 1;
  m.Gender = 2;
  // Reputation 0 gives the criminal status in red. With the default frmType, the expel button
  // shows and accept stays hidden.
  m.Reputation = 0;
  m.DarkLegion = true;
  Send(m);
  const CharacterSheetView& v = SocialWindows().CharInfo;
  EXPECT_EQ(v.Raza, RaceName(1));
  EXPECT_EQ(v.Genero, "Mujer");
  EXPECT_EQ(v.ejercito, "Legión Oscura");
  EXPECT_EQ(v.status, " Criminal");
  EXPECT_EQ(v.statusColour, (Rgb{255, 0, 0}));
  EXPECT_TRUE(v.ExpelVisible);
  EXPECT_FALSE(v.AcceptVisible);

  // frmType 1 switches the button set: accept, reject and request show, and expel hides.
  SocialWindows().CharInfo.frmType = 1;
  // Reputation 1 gives the citizen status. With neither army flag set, the army label keeps the
  // value from the first send.
  m.Reputation = 1;
  m.DarkLegion = false;
  Send(m);
  EXPECT_EQ(v.ejercito, "Legión Oscura");  // neither army: unchanged
  EXPECT_EQ(v.status, " Ciudadano");
  EXPECT_TRUE(v.AcceptVisible && v.RejectVisible && v.RequestVisible);
  EXPECT_FALSE(v.ExpelVisible);
}

TEST_F(Social, ProfileKindOtherThanOneIsTheKindByteAlone) {
  // A kind other than one is fed as bare bytes with nothing after them. The profile form stays
  // unloaded, and the following totals are still read, so the handler consumed only those bytes.
  Feed(Join({Bytes{129, 3}, Encode(MsgPartyTotals{1, 2})}));
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmPerfil));
  EXPECT_EQ(SocialWindows().Party.lblExpObtenida, "1");

  InitConstantTables();
  MsgProfileWindow m;
  m.Kind = 1;
  // A trailing dash with nothing after it leaves the clan label empty; a name after the dash is
  // later shown in angle brackets.
  m.NameAndClan = "Pepe-";
  m.Class = 2;
  m.Race = 3;
  m.Level = 40;
  // Achievement 5 set to 1 hides picture 5, while an unset achievement such as 4 stays visible.
  m.Achievements[5] = 1;
  Send(m);
  const ProfileView& v = SocialWindows().Perfil;
  EXPECT_EQ(v.lblName, "Pepe");
  EXPECT_EQ(v.lblClan, "");
  EXPECT_EQ(v.lblClase, Capitals(ClassName(2)));
  EXPECT_FALSE(v.PicLogroVisible[5]);
  EXPECT_TRUE(v.PicLogroVisible[4]);
  m.NameAndClan = "Pepe-Alfa";
  Send(m);
  EXPECT_EQ(v.lblClan, "<Alfa>");
}

TEST_F(Social, PartyMessages) {
  MsgPartyMembers m;
  // Only the first member slot is filled; unfilled slots show "0" for gold.
  m.Members[0] = {"Ana", 50, 20};
  // Each bonus flag picks the SI or NO picture path.
  m.Bonuses = {true, false, false, true};
  Send(m);
  const PartyView& v = SocialWindows().Party;
  EXPECT_EQ(v.lblUser[0], "Ana");
  EXPECT_EQ(v.lblExp[0], "50");
  EXPECT_EQ(v.lblOro[4], "0");
  EXPECT_EQ(v.imgBons[0], "\\Recursos\\Grupos\\SI.JPG");
  EXPECT_EQ(v.imgBons[1], "\\Recursos\\Grupos\\NO.JPG");
  EXPECT_TRUE(ShownOwned(FormId::frmParty));

  MsgPartyRequests r;
  // Requests in slots 2 and 9 fill lstRequest in slot order with the empty slots skipped, while
  // RequestNames keeps each name at its slot.
  r.Names[2] = "Bruno";
  r.Names[9] = "Carla";
  Send(r);
  EXPECT_EQ(v.lstRequest, (std::vector<std::string>{"Bruno", "Carla"}));
  EXPECT_EQ(v.RequestNames[9], "Carla");
}

TEST_F(Social, QuestNamesCountZeroRequestsNothing) {
  // The old list and info are preset so the test can show that a zero count clears both.
  SocialWindows().Quests.lstQuests = {"vieja"};
  SocialWindows().Quests.txtInfo = "texto";
  // A zero count still opens the form and clears the list and text, but queues no details request.
  Feed(Bytes{124, 0});
  EXPECT_TRUE(SocialWindows().Quests.lstQuests.empty());
  EXPECT_EQ(SocialWindows().Quests.txtInfo, "");
  EXPECT_TRUE(ShownOwned(FormId::frmQuests));
  EXPECT_TRUE(Outgoing().empty());
}

TEST_F(Social, QuestNamesTakesTheFirstCountAndAsksForTheFirstQuest) {
  // Count 2 takes only the first two dash-separated names, and the handler asks the server for
  // quest 1.
  Send(MsgQuestNames{2, "Lobos-Osos-Trolls"});
  EXPECT_EQ(SocialWindows().Quests.lstQuests, (std::vector<std::string>{"Lobos", "Osos"}));
  EXPECT_EQ(Outgoing(), EncodeMessage(ClientQuestDetails{1}));

  // Cleared so the next check sees only what the failing message would queue.
  OutgoingQueue().Clear();
  // A count of four with only two names fails. The list keeps its two earlier names, nothing is
  // sent, the error is logged and the next message is still dispatched.
  Feed(Join({Encode(MsgQuestNames{4, "a-b"}), Encode(MsgPartyTotals{7, 8})}));
  EXPECT_EQ(SocialWindows().Quests.lstQuests.size(), 2u);  // the bad message changed nothing
  EXPECT_TRUE(Outgoing().empty());
  EXPECT_NE(Log().find("Error en HandleIncomingData"), std::string::npos);
  EXPECT_EQ(SocialWindows().Party.lblExpObtenida, "7");
}

TEST_F(Social, QuestTextInProgressGoesToTheQuestWindow) {
  MsgQuestText m;
  // InProgress 1 adds the kill count to each creature line and writes into the quest window's text
  // without loading frmQuestInfo.
  m.InProgress = 1;
  m.Name = "Lobos";
  m.Details = "Caza";
  m.RequiredLevel = 5;
  m.CreatureCount = 1;
  m.Creatures = {{3, "Lobo", 2}};
  m.ObjectCount = 1;
  m.Objects = {{1, "Piel"}};
  m.Gold = 100;
  m.Experience = 50;
  m.RewardCount = 1;
  m.Rewards = {{2, "Poción"}};
  Send(m);
  EXPECT_EQ(SocialWindows().Quests.txtInfo,
            "Misión: Lobos\r\nDetalles: Caza\r\nNivel requerido: 5\r\n\r\nOBJETIVOS\r\n"
            "*) Matar 3 Lobo. (Has matado 2)\r\n*) Conseguir 1 Piel.\r\n\r\nRECOMPENSAS\r\n"
            "*) Oro: 100 monedas de oro.\r\n*) Experiencia: 50 puntos de experiencia.\r\n"
            "*) 2 Poción");
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmQuestInfo));

  // Not in progress: no kill count travels, and the text goes to the info window.
  m.InProgress = 0;
  // Objects and rewards are dropped, so the creature line runs straight into RECOMPENSAS.
  m.ObjectCount = 0;
  m.Objects.clear();
  m.RewardCount = 0;
  m.Rewards.clear();
  Send(m);
  EXPECT_NE(SocialWindows().QuestInfo.txtInfo.find("*) Matar 3 Lobo.\r\n\r\nRECOMPENSAS"),
            std::string::npos);
  EXPECT_TRUE(ShownOwned(FormId::frmQuestInfo));
  // The empty incoming queue shows that the message without a kill count was read exactly to its
  // end.
  EXPECT_EQ(IncomingQueue().Length(), 0);
}

TEST_F(Social, RankingVacantPlacesAndShortLists) {
  // An empty name between dashes marks a vacant place, and a name list shorter than ten leaves
  // every later place vacant.
  Send(MsgRankingWindow{"Ana-Bruno-Carla-Dani--Eva", "10-9-8-7-6-5"});
  const RankingView& v = SocialWindows().Ranking;
  EXPECT_EQ(v.Label1[0], "10 : Ana");
  EXPECT_EQ(v.Label1[4], "<Vacante>");
  EXPECT_EQ(v.Label1[5], "5 : Eva");
  EXPECT_EQ(v.Label1[6], "<Vacante>");  // past the end: never the first name again
  EXPECT_EQ(v.Label1[9], "<Vacante>");
  EXPECT_TRUE(ShownOwned(FormId::FrmRanking2));
}

TEST_F(Social, HeadChangePictureForKnownRacesOnly) {
  // Loads the head tables, so the expected picture can be built from the first head listed for the
  // same pair of values.
  InitHeadTables();
  Send(MsgHeadChangeWindow{1, 1});
  const int16_t first = HeadTables(1, 1).front();
  EXPECT_EQ(SocialWindows().NewCara.PicHead, "\\RECURSOS\\HEAD\\" + std::to_string(first) + ".jpg");
  EXPECT_TRUE(ShownOwned(FormId::FrmNewCara));
  // Unloaded and cleared so the unknown race's result is seen on its own.
  Forms().Unload(FormId::FrmNewCara);
  SocialWindows().NewCara.PicHead.clear();
  // Race 9 has no entry: no picture is set and the form is not shown, but CharRace is still
  // stored.
  Send(MsgHeadChangeWindow{2, 9});
  EXPECT_EQ(SocialWindows().NewCara.PicHead, "");
  EXPECT_EQ(SocialWindows().NewCara.CharRace, 9);
  EXPECT_FALSE(Forms().IsVisible(FormId::FrmNewCara));
}

TEST_F(Social, TrainerAppendsForumPostIsReadAndNotShown) {
  // Trainer names are appended, not replaced, so two messages give three entries.
  Send(MsgTrainerCreatures{"Lobo\0Oso"s});
  Send(MsgTrainerCreatures{"Troll"});
  EXPECT_EQ(SocialWindows().Entrenador.lstCriaturas.size(), 3u);
  const auto before = Forms().LoadedForms();
  // The forum post is read through without touching any form; only the travel window loads, adding
  // exactly one form.
  Feed(Join({Encode(MsgForumPostAdd{1, "t", "a", "x"}), Encode(MsgTravelWindow{})}));
  EXPECT_EQ(IncomingQueue().Length(), 0);
  EXPECT_TRUE(ShownOwned(FormId::FrmViajes));
  EXPECT_EQ(Forms().LoadedForms().size(), before.size() + 1);
}

}  // namespace
}  // namespace kal::test
