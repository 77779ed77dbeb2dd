// The clan windows, headless, against the demo server: Ana looks at the clan list and at a
// seeded clan, founds her own through the foundation and codex windows, accepts the
// application of a scripted Bruno from her leader window, writes news, edits the web
// address, declares war on the seeded Romanos and offers them peace. Bruno then reads the
// news in his member window, and Marco, who leads the Romanos, finds the offer in his
// proposals window, reads it and accepts it. Each window's picture is kept as an artefact.
#include <chrono>
#include <thread>

#include "core/console.h"
#include "core/views/clan_layout.h"
#include "core/views/social_windows.h"
#include "protocol/guild_writers.h"
#include "protocol/messages/client_account.h"
#include "protocol/messages/client_guild.h"
#include "protocol/typed_line_parser.h"
#include "server/loopback_client.h"
#include "support/support_log.h"
#include "ui_e2e/game_e2e_fixture.h"

namespace kal::test {
namespace {

class ClanWindowsTest : public GameE2eTest {
 protected:
  // A click in a box of the window, then the text typed into it.
  static void TypeInto(FormId form, const WindowSlot& box, const char* text) {
    ClickIn(form, float(box.x + 12), float(box.y + 8));
    Type(text);
    Frames(2);
  }
  // The first row of a list box.
  static void PickFirstRow(FormId form, const WindowSlot& list) {
    ClickIn(form, float(list.x + 30), float(list.y + 8));
  }
  static void Press(FormId form, const ClanButtonPlace& button) { ClickOn(form, button.slot); }
  // The clan button of the game window.
  static void AskClanWindow() {
    Forms().Unload(FormId::frmGuildLeader);
    WriteClanWindowRequest();
  }
  static void LeaveTheWorld() {
    Tap(SDLK_F4, SDL_SCANCODE_F4);
    ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmConnect) && !Forms().IsVisible(FormId::frmMain); }));
  }
};

TEST_F(ClanWindowsTest, FoundJoinLeadAndMakePeace) {
  server::CharacterRecord ana = NewCharacter("Ana", 50, 60);
  ana.Level = 45;  // founding asks for it
  StoreCharacter("ana", ana);
  StoreCharacter("bruno", NewCharacter("Bruno", 52, 60));
  StoreCharacter("marco", NewCharacter("Marco", 54, 60));
  SocialWindowsView& v = SocialWindows();

  // Without a clan: the list of clans, filtered, and one clan's details.
  EnterTheWorld("ana", "Ana");
  AskClanWindow();
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmGuildAdm); }));
  EXPECT_EQ(v.GuildAdm.GuildsList, (std::vector<std::string>{"Romanos", "Los Ogros"}));
  TypeInto(FormId::frmGuildAdm, guild_adm_layout::kSearch, "man");
  EXPECT_EQ(v.GuildAdm.GuildsList, std::vector<std::string>{"Romanos"});
  KeepPicture("frmGuildAdm", FormId::frmGuildAdm);
  Press(FormId::frmGuildAdm, guild_adm_layout::kDetails);
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "Debes seleccionar un clan para ver sus detalles.");
  Dialogs().Answer(MsgBoxResult::OK);
  PickFirstRow(FormId::frmGuildAdm, guild_adm_layout::kList);
  Press(FormId::frmGuildAdm, guild_adm_layout::kDetails);
  ASSERT_TRUE(PassUntil([&] { return Forms().IsVisible(FormId::frmGuildBrief) && v.GuildBrief.nombre == "Romanos"; }));
  EXPECT_FALSE(v.GuildBrief.DiplomacyButtonsVisible);
  EXPECT_EQ(v.GuildBrief.lider, "Marco");
  KeepPicture("frmGuildBrief", FormId::frmGuildBrief);
  Press(FormId::frmGuildBrief, guild_brief_layout::kApply);
  ASSERT_TRUE(Forms().IsVisible(FormId::frmGuildSol));
  EXPECT_EQ(v.GuildSol.Clan, "Romanos");
  TypeInto(FormId::frmGuildSol, guild_sol_layout::kText, "Quisiera entrar.");
  KeepPicture("frmGuildSol", FormId::frmGuildSol);
  Press(FormId::frmGuildSol, guild_sol_layout::kClose);  // she changes her mind
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildSol));
  ExpectNothingLeftOverTheWorld("frmGuildSol closed");
  Press(FormId::frmGuildBrief, guild_brief_layout::kClose);
  Press(FormId::frmGuildAdm, guild_adm_layout::kClose);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildAdm));
  ExpectNothingLeftOverTheWorld("frmGuildAdm closed");

  // Founding: name, web address and alignment, then the description and four commandments.
  ProcessTypedLine("/FUNDARCLAN");
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmGuildFoundation); }));
  EXPECT_TRUE(v.Guilds.CreatingGuild);
  TypeInto(FormId::frmGuildFoundation, guild_foundation_layout::kName, "Lobos");
  Tap(SDLK_TAB, SDL_SCANCODE_TAB);
  Type("lobos.example");
  Frames(2);
  ClickIn(FormId::frmGuildFoundation, float(guild_foundation_layout::kOptionLeft[1] + 6),
          float(guild_foundation_layout::kOptionsTop + 8));
  EXPECT_EQ(v.GuildFoundation.Alignment, ClanOption::Neutral);
  KeepPicture("frmGuildFoundation", FormId::frmGuildFoundation);
  Press(FormId::frmGuildFoundation, guild_foundation_layout::kNext);
  ASSERT_TRUE(Forms().IsVisible(FormId::frmGuildDetails));
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildFoundation));
  ExpectNothingLeftOverTheWorld("frmGuildFoundation closed");
  EXPECT_EQ(v.Guilds.PendingClanName, "Lobos");
  EXPECT_EQ(v.Guilds.PendingClanWeb, "lobos.example");
  TypeInto(FormId::frmGuildDetails, guild_details_layout::kDesc, "Cazamos juntos.");
  const char* commandments[] = {"Respetar al jefe", "Cazar en grupo", "Compartir el oro", "No huir"};
  for (size_t i = 0; i < 3; ++i) TypeInto(FormId::frmGuildDetails, guild_details_layout::Commandment(i), commandments[i]);
  Press(FormId::frmGuildDetails, guild_details_layout::kConfirm);
  ASSERT_NE(Dialogs().TopMessage(), nullptr);
  EXPECT_EQ(Dialogs().TopMessage()->text, "Debes definir al menos cuatro mandamientos.");
  Dialogs().Answer(MsgBoxResult::OK);
  TypeInto(FormId::frmGuildDetails, guild_details_layout::Commandment(3), commandments[3]);
  KeepPicture("frmGuildDetails", FormId::frmGuildDetails);
  Press(FormId::frmGuildDetails, guild_details_layout::kConfirm);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildDetails));
  ExpectNothingLeftOverTheWorld("frmGuildDetails closed");
  EXPECT_FALSE(v.Guilds.CreatingGuild);
  ASSERT_TRUE(PassUntil([] { return MainConsole().Text().find("Has fundado el clan Lobos.") != std::string::npos; }));

  // Bruno applies from his own connection; Ana sees him in her leader window and accepts.
  auto bruno = std::make_unique<LoopbackClient>(server_->Port());
  ClientLoginChar login;
  login.Name = "bruno";
  login.Password = kPassword;
  login.CharacterName = "Bruno";
  bruno->Say(login);
  ASSERT_TRUE(bruno->WaitFor<MsgGameStart>().has_value());
  bruno->Say(ClientClanApply{"Lobos", "Hola; soy Bruno"});
  ASSERT_TRUE(bruno->WaitFor<MsgConsoleLine>([](const MsgConsoleLine& m) {
    return m.Text == "Tu solicitud fue enviada al clan Lobos.";
  }).has_value());
  AskClanWindow();
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmGuildLeader); }));
  EXPECT_EQ(v.GuildLeader.solicitudes, std::vector<std::string>{"Bruno"});
  EXPECT_EQ(v.GuildLeader.members, std::vector<std::string>{"Ana"});
  PickFirstRow(FormId::frmGuildLeader, guild_leader_layout::kRequests);
  Press(FormId::frmGuildLeader, guild_leader_layout::kRequestDetails);
  ASSERT_TRUE(PassUntil([&] { return Forms().IsVisible(FormId::frmCharInfo) && v.CharInfo.Nombre == "Bruno"; }));
  EXPECT_TRUE(v.CharInfo.AcceptVisible);
  EXPECT_FALSE(v.CharInfo.ExpelVisible);
  KeepPicture("frmCharInfo", FormId::frmCharInfo);
  Press(FormId::frmCharInfo, char_info_layout::kAccept);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmCharInfo));
  ExpectNothingLeftOverTheWorld("frmCharInfo closed");
  ASSERT_TRUE(PassUntil([&] { return Forms().IsVisible(FormId::frmGuildLeader) && v.GuildLeader.members.size() == 2; }));
  EXPECT_TRUE(v.GuildLeader.solicitudes == std::vector<std::string>{""});

  // News, then the web address.
  TypeInto(FormId::frmGuildLeader, guild_leader_layout::kNews, "Hoy cazamos lobos.");
  Press(FormId::frmGuildLeader, guild_leader_layout::kUpdate);
  KeepPicture("frmGuildLeader", FormId::frmGuildLeader);
  Press(FormId::frmGuildLeader, guild_leader_layout::kUrl);
  ASSERT_TRUE(Forms().IsVisible(FormId::frmGuildURL));
  TypeInto(FormId::frmGuildURL, guild_url_layout::kUrl, "lobos.example/clan");
  KeepPicture("frmGuildURL", FormId::frmGuildURL);
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Frames(2);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildURL));
  ExpectNothingLeftOverTheWorld("frmGuildURL closed");

  // War on the Romanos from the details the leader asks for, then an offer of peace.
  v.GuildLeader.txtFiltrarClanes = "";
  TypeInto(FormId::frmGuildLeader, guild_leader_layout::kClanFilter, "roma");
  ASSERT_EQ(v.GuildLeader.guildslist, std::vector<std::string>{"Romanos"});
  PickFirstRow(FormId::frmGuildLeader, guild_leader_layout::kClans);
  Press(FormId::frmGuildLeader, guild_leader_layout::kClanDetails);
  ASSERT_TRUE(PassUntil([&] { return Forms().IsVisible(FormId::frmGuildBrief) && v.GuildBrief.DiplomacyButtonsVisible; }));
  Press(FormId::frmGuildBrief, guild_brief_layout::kWar);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildBrief));
  ExpectNothingLeftOverTheWorld("frmGuildBrief closed");
  Press(FormId::frmGuildLeader, guild_leader_layout::kClanDetails);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmGuildBrief); }));
  Press(FormId::frmGuildBrief, guild_brief_layout::kPeace);
  ASSERT_TRUE(Forms().IsVisible(FormId::frmCommet));
  EXPECT_EQ(v.Commet.t, 2);
  Press(FormId::frmCommet, commet_layout::kSend);
  ASSERT_NE(Dialogs().TopMessage(), nullptr) << "an empty offer is refused";
  Dialogs().Answer(MsgBoxResult::OK);
  TypeInto(FormId::frmCommet, commet_layout::kText, "Basta de guerra.");
  Tap(SDLK_RETURN, SDL_SCANCODE_RETURN);  // a line break inside the box
  Frames(2);
  Type("Firmemos.");
  Frames(2);
  KeepPicture("frmCommet", FormId::frmCommet);
  Press(FormId::frmCommet, commet_layout::kSend);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmCommet));
  ExpectNothingLeftOverTheWorld("frmCommet closed");
  Press(FormId::frmGuildBrief, guild_brief_layout::kClose);
  Press(FormId::frmGuildLeader, guild_leader_layout::kClose);
  for (int i = 0; i < 10; ++i) Pass();
  LeaveTheWorld();

  // Bruno, now at the keyboard himself, reads the news in his member window.
  bruno.reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EnterTheWorld("bruno", "Bruno");
  EXPECT_EQ(CharacterAt(OwnCharIndex()).DisplayName, "Bruno <Lobos>") << "his name comes with the clan's tag";
  AskClanWindow();
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmGuildMember); }));
  EXPECT_EQ(v.GuildMember.lblCantMiembros, "2");
  KeepPicture("frmGuildMember", FormId::frmGuildMember);
  Press(FormId::frmGuildMember, guild_member_layout::kNews);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmGuildNews); }));
  EXPECT_EQ(v.GuildNews.news, "Hoy cazamos lobos.");
  EXPECT_EQ(v.GuildNews.txtClanesGuerra, "Romanos\r\n");
  KeepPicture("frmGuildNews", FormId::frmGuildNews);
  Press(FormId::frmGuildNews, guild_news_layout::kAccept);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildNews));
  ExpectNothingLeftOverTheWorld("frmGuildNews closed");
  ClickIn(FormId::frmGuildMember, 200, 20);  // the window takes the keyboard; Escape closes it
  Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Frames(2);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmGuildMember));
  ExpectNothingLeftOverTheWorld("frmGuildMember closed");
  LeaveTheWorld();

  // Marco leads the Romanos: the peace offer waits in his proposals window.
  EnterTheWorld("marco", "Marco");
  AskClanWindow();
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmGuildLeader); }));
  Frames(2);
  EXPECT_EQ(v.GuildLeader.guildslist, (std::vector<std::string>{"Romanos", "Los Ogros", "Lobos"}));
  EXPECT_EQ(v.GuildLeader.txtFiltrarClanes, "");
  Press(FormId::frmGuildLeader, guild_leader_layout::kPeace);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmPeaceProp); }));
  EXPECT_EQ(v.PeaceProp.ProposalType, 1);
  EXPECT_EQ(v.PeaceProp.lista, std::vector<std::string>{"Lobos"});
  PickFirstRow(FormId::frmPeaceProp, peace_prop_layout::kList);
  KeepPicture("frmPeaceProp", FormId::frmPeaceProp);
  Press(FormId::frmPeaceProp, peace_prop_layout::kText);
  ASSERT_TRUE(PassUntil([] { return Forms().IsVisible(FormId::frmUserRequest); }));
  EXPECT_EQ(v.UserRequest.Peticion, "Basta de guerra.\r\nFirmemos.");
  KeepPicture("frmUserRequest", FormId::frmUserRequest);
  Press(FormId::frmUserRequest, user_request_layout::kClose);
  Press(FormId::frmPeaceProp, peace_prop_layout::kAccept);
  EXPECT_FALSE(Forms().IsLoaded(FormId::frmPeaceProp));
  ExpectNothingLeftOverTheWorld("frmPeaceProp closed");
  ASSERT_TRUE(PassUntil([] { return MainConsole().Text().find("Tu clan ha firmado la paz con Lobos.") != std::string::npos; }));
  EXPECT_EQ(SupportLogFaults(DemoWorldFolder::Get().Path()), "");
}

}  // namespace
}  // namespace kal::test
