// Clans on the demo server: founding under the level rule, applications, the leader's
// work, news, elections, diplomacy with the seeded clans, the clan chat and the tables kept
// in the database file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_rest_social.h"
#include "net/messages/server_world.h"
#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_guild.h"
#include "server/server_options.h"
#include "server_fixture.h"

namespace kal::test {
namespace {

using namespace std::string_literals;
using Messages = std::vector<std::vector<uint8_t>>;

// Eight fields separated by NUL bytes: four commandments followed by four empty ones; Split on it
// yields eight items.
const std::string kCodex = "uno\0dos\0tres\0cuatro\0\0\0\0"s;

// True when any console line in the batch equals the text exactly.
bool Said(const Messages& heard, const std::string& text) {
  for (const auto& m : ServerFixture::Only<MsgConsoleLine>(heard))
    if (m.Text == text) return true;
  return false;
}

// The name a character's creation carries, among the messages after the connection last
// learned which character is its own (the client reads its clan tag only then).
std::vector<std::string> OwnNamesAfterTheIndex(const Messages& heard) {
  // Zero means the own index has not arrived yet, so creations before the index message are
  // skipped.
  std::vector<std::string> names;
  int16_t own = 0;
  for (const auto& m : heard) {
    // A later index message replaces the earlier one, so only creations after the last index
    // count.
    if (auto index = As<MsgOwnCharacterIndex>(m)) own = index->CharIndex;
    if (auto created = As<MsgCharacterCreate>(m); created && own != 0 && created->CharIndex == own)
      names.push_back(created->Name);
  }
  return names;
}

// Cuts the list at each NUL; a string with no NUL gives one item, and an empty string gives one
// empty item, e.g. "Ana\0Bruno" gives {"Ana", "Bruno"}.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    const size_t end = list.find('\0', start);
    items.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return items;
    start = end + 1;
  }
}

// Helpers shared by the clan tests: Start picks the founding level, Player logs in a character,
// Found and ClanOfTwo build a clan, and Window reads the single window a request produces.
class ServerClans : public ::testing::Test {
 protected:
  // The default level 1 lets a fresh character found a clan; the rate of 1000 messages per second
  // keeps bursts of commands from being limited.
  void Start(uint8_t foundingLevel = 1) {
    f.Start(server::ServerLimits{.MaxMessagesPerSecond = 1000, .ClanFoundingLevel = foundingLevel});
  }
  // The account name is the lower-cased character name plus "cuenta", so "Ana" logs in as
  // "anacuenta", which the restart test reuses; the login output is discarded.
  int Player(const std::string& name) {
    const int conn = f.NewPlayer(LowerCase(name) + "cuenta", name);
    f.Heard(conn);
    return conn;
  }
  // The whole founding sequence as the client sends it.
  Messages Found(int conn, const std::string& name, const std::string& codex = kCodex) {
    f.Say(conn, ClientFundarClan{});
    f.Say(conn, ClientClanAlignment{.Alignment = 2});
    f.Say(conn, ClientClanFound{"Somos\xC2\xBA" "lobos", name, "lobos.example", codex});
    return f.Heard(conn);
  }
  // With the default ask, a window request is sent first; any other value, as in the calls with 0,
  // only reads a window that an earlier message already asked for.
  template <class M>
  M Window(int conn, uint8_t ask = ClientClanWindowRequest::kId) {
    if (ask == ClientClanWindowRequest::kId) f.Say(conn, ClientClanWindowRequest{});
    const auto windows = ServerFixture::Only<M>(f.Heard(conn));
    EXPECT_EQ(windows.size(), 1u);
    // When no window arrived, the failed expectation is recorded and a default M is returned, so
    // the test can go on.
    return windows.empty() ? M{} : windows.back();
  }
  // Ana founds "Lobos"; Bruno applies and is accepted.
  void ClanOfTwo(int ana, int bruno) {
    Found(ana, "Lobos");
    f.Say(bruno, ClientClanApply{"lobos", "Hola; soy Bruno"});
    f.Say(ana, ClientClanMemberAccept{"Bruno"});
    f.Heard(ana);
    f.Heard(bruno);
  }
  ServerFixture f;
};

// At level 45 the founding window is refused with the level message.
TEST_F(ServerClans, TheFoundingLevelRuleHoldsUnlessTheServerLowersIt) {
  Start(45);
  const int ana = Player("Ana");
  f.Say(ana, ClientFundarClan{});
  const Messages heard = f.Heard(ana);
  EXPECT_TRUE(ServerFixture::Only<MsgClanFoundationWindow>(heard).empty());
  EXPECT_TRUE(Said(heard, "Necesitas nivel 45 para fundar un clan."));
  // A founding message without the window opened first is ignored.
  f.Say(ana, ClientClanFound{"d", "Lobos", "web", kCodex});
  // The clan list still holds only the two seeded clans, so the founding data sent without the
  // window created nothing.
  f.Say(ana, ClientClanWindowRequest{});
  EXPECT_EQ(Split(ServerFixture::Only<MsgClanListWindow>(f.Heard(ana)).at(0).Guilds),
            (std::vector<std::string>{"Romanos", "Los Ogros"}));

  std::string error;
  // The command-line option sets the founding level; without it the level is 45, and 0 is
  // rejected.
  const auto options = server::ParseServerOptions({"--clan-level", "1"}, error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->ClanFoundingLevel, 1);
  EXPECT_EQ(server::ParseServerOptions({}, error)->ClanFoundingLevel, 45);
  EXPECT_FALSE(server::ParseServerOptions({"--clan-level", "0"}, error));
}

TEST_F(ServerClans, FoundingChecksAlignmentNameWebAndCommandments) {
  Start();
  const int ana = Player("Ana");
  f.Say(ana, ClientFundarClan{});
  EXPECT_EQ(ServerFixture::Only<MsgClanFoundationWindow>(f.Heard(ana)).size(), 1u);
  f.Say(ana, ClientClanFound{"d", "Lobos", "web", kCodex});
  // Founding data sent before an alignment is chosen is refused with this prompt.
  EXPECT_TRUE(Said(f.Heard(ana), "Elige la alineaci\xC3\xB3n del clan."));
  f.Say(ana, ClientClanAlignment{.Alignment = 1});
  // Each refusal checks one rule: an empty name, angle brackets, 31 characters, an empty web
  // address, only three commandments, and an existing name given in another case.
  const struct {
    std::string name, web, codex, refusal;
  } refused[] = {
      {"", "web", kCodex, "El nombre del clan no es v\xC3\xA1lido."},
      {"Lo<bos>", "web", kCodex, "El nombre del clan no es v\xC3\xA1lido."},
      {std::string(31, 'x'), "web", kCodex, "El nombre del clan no es v\xC3\xA1lido."},
      {"Lobos", "", kCodex, "La direcci\xC3\xB3n web no es v\xC3\xA1lida."},
      {"Lobos", "web", "uno\0dos\0tres\0\0\0\0\0"s, "El clan necesita al menos cuatro mandamientos."},
      {"romanos", "web", kCodex, "Ya existe un clan con ese nombre."},
  };
  for (const auto& r : refused) {
    f.Say(ana, ClientClanFound{"d", r.name, r.web, r.codex});
    EXPECT_TRUE(Said(f.Heard(ana), r.refusal)) << r.name << '/' << r.web;
  }
  f.Say(ana, ClientClanFound{"Somos\xC2\xBA" "lobos", "Lobos", "lobos.example", kCodex});
  EXPECT_TRUE(Said(f.Heard(ana), "\xC2\xA1" "Felicitaciones! Has fundado el clan Lobos."));
  const auto leader = Window<MsgClanLeaderWindow>(ana);
  // New clans follow the two seeded clans in the list.
  EXPECT_EQ(Split(leader.Guilds), (std::vector<std::string>{"Romanos", "Los Ogros", "Lobos"}));
  EXPECT_EQ(leader.Members, "Ana");
  // Details are looked up in upper case, and alignment 1 is shown as Legión Oscura.
  f.Say(ana, ClientClanDetailsRequest{"LOBOS"});
  const auto details = Window<MsgClanDetails>(ana, 0);
  EXPECT_EQ(details.Founder, "Ana");
  EXPECT_EQ(details.Alignment, "Legi\xC3\xB3n Oscura");
  EXPECT_EQ(details.Description, "Somos\r\nlobos");
  // Eight commandment fields are stored, empty ones included.
  EXPECT_EQ(Split(details.Codex).size(), 8u);
  EXPECT_EQ(details.Members, 1);
  f.Say(ana, ClientFundarClan{});
  EXPECT_TRUE(Said(f.Heard(ana), "Ya perteneces a un clan."));
}

TEST_F(ServerClans, AnApplicantIsSeenAcceptedAndThenAMember) {
  Start();
  const int ana = Player("Ana"), bruno = Player("Bruno");
  Found(ana, "Lobos");
  EXPECT_EQ(Split(Window<MsgClanListWindow>(bruno).Guilds).size(), 3u);
  // Unlike the description and the news, the application text keeps its separator bytes unchanged,
  // as the applicant details show.
  f.Say(bruno, ClientClanApply{"lobos", "Hola; soy Bruno\xC2\xBA" "chau"});
  EXPECT_TRUE(Said(f.Heard(bruno), "Tu solicitud fue enviada al clan Lobos."));
  EXPECT_TRUE(Said(f.Heard(ana), "Bruno ha pedido ingresar al clan."));
  EXPECT_EQ(Window<MsgClanLeaderWindow>(ana).Requests, "Bruno");
  f.Say(ana, ClientClanApplicantDetails{"bruno"});
  EXPECT_EQ(Window<MsgRequestWindow>(ana, 0).Text, "bruno: Hola; soy Bruno\xC2\xBA" "chau");
  f.Say(ana, ClientClanMemberDetails{"Bruno"});
  const auto sheet = Window<MsgCharacterSheet>(ana, 0);
  EXPECT_EQ(sheet.Name, "Bruno");
  EXPECT_EQ(sheet.CurrentGuild, "");

  // Bruno accepting his own application is refused, since only the leader may accept.
  f.Say(bruno, ClientClanMemberAccept{"Bruno"});  // not a leader
  EXPECT_TRUE(Said(f.Heard(bruno), "Solo el l\xC3\xAD" "der del clan puede hacer eso."));
  f.Say(ana, ClientClanMemberAccept{"Bruno"});
  const Messages accepted = f.Heard(bruno);
  EXPECT_TRUE(Said(accepted, "Bruno ha ingresado al clan."));
  const auto shown = ServerFixture::Only<MsgCharacterCreate>(accepted);
  // After acceptance Bruno's own character is shown with the clan tag appended in angle brackets.
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const MsgCharacterCreate& m) { return m.Name == "Bruno <Lobos>"; }))
      << "the new member's name carries the tag at once";
  const auto leader = Window<MsgClanLeaderWindow>(ana);
  EXPECT_EQ(Split(leader.Members), (std::vector<std::string>{"Ana", "Bruno"}));
  EXPECT_EQ(leader.Requests, "");
  const auto member = Window<MsgClanMemberWindow>(bruno);
  EXPECT_EQ(Split(member.Members).size(), 2u);
}

// Every leader-only action from a member and from an outsider gets the same refusal and changes
// nothing: both members remain and no elections open.
TEST_F(ServerClans, OnlyTheLeaderLeadsTheClan) {
  Start();
  const int ana = Player("Ana"), bruno = Player("Bruno"), carla = Player("Carla");
  ClanOfTwo(ana, bruno);
  // Messages are encoded up front so one list can hold different message types and send them with
  // Raw.
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> leading = {
      {"news", EncodeMessage(ClientClanNewsUpdate{"x"})},
      {"web", EncodeMessage(ClientClanWebAddress{"x"})},
      {"rules", EncodeMessage(ClientClanRulesUpdate{"x", kCodex})},
      {"expel", EncodeMessage(ClientClanMemberExpel{"Ana"})},
      {"elections", EncodeMessage(ClientClanElections{})},
      {"war", EncodeMessage(ClientClanWar{"Romanos"})},
      {"peace", EncodeMessage(ClientClanPeaceOffer{"Romanos", "x"})},
      {"offers", EncodeMessage(ClientClanPeaceOffersRequest{})},
  };
  for (const auto& [what, bytes] : leading) {
    for (int conn : {bruno, carla}) {
      f.Raw(conn, bytes);
      EXPECT_TRUE(Said(f.Heard(conn), "Solo el l\xC3\xAD" "der del clan puede hacer eso.")) << what;
    }
  }
  EXPECT_EQ(Split(Window<MsgClanLeaderWindow>(ana).Members).size(), 2u);
  f.Say(ana, ClientClanDetailsRequest{"Lobos"});
  EXPECT_FALSE(Window<MsgClanDetails>(ana, 0).ElectionsOpen);
}

// The news separator becomes "\r\n", both in a member's news window and in the leader window.
TEST_F(ServerClans, NewsReachTheMembersWithTheirLineBreaks) {
  Start();
  const int ana = Player("Ana"), bruno = Player("Bruno");
  ClanOfTwo(ana, bruno);
  f.Say(ana, ClientClanNewsUpdate{"Hoy\xC2\xBA" "cazamos"});
  EXPECT_TRUE(Said(f.Heard(bruno), "El l\xC3\xAD" "der del clan ha publicado noticias."));
  f.Say(bruno, ClientClanNewsRequest{});
  const auto news = Window<MsgClanNewsWindow>(bruno, 0);
  EXPECT_EQ(news.News, "Hoy\r\ncazamos");
  EXPECT_EQ(Window<MsgClanLeaderWindow>(ana).News, "Hoy\r\ncazamos");
}

TEST_F(ServerClans, ExpelRejectAndLeave) {
  Start();
  const int ana = Player("Ana"), bruno = Player("Bruno"), carla = Player("Carla");
  ClanOfTwo(ana, bruno);
  f.Say(carla, ClientClanApply{"Lobos", "yo"});
  // The rejection reason reaches the applicant with its double space intact, and the request
  // leaves the leader's list.
  f.Say(ana, ClientClanMemberReject{"Carla", "no  gracias"});
  EXPECT_TRUE(Said(f.Heard(carla), "El clan Lobos ha rechazado tu solicitud: no  gracias"));
  EXPECT_EQ(Window<MsgClanLeaderWindow>(ana).Requests, "");
  // The leader cannot expel himself; expelling Bruno leaves Ana as the only member.
  f.Say(ana, ClientClanMemberExpel{"Ana"});
  EXPECT_TRUE(Said(f.Heard(ana), "No puedes echarte a ti mismo."));
  f.Say(ana, ClientClanMemberExpel{"Bruno"});
  EXPECT_TRUE(Said(f.Heard(bruno), "Bruno ha sido echado del clan."));
  EXPECT_EQ(Window<MsgClanLeaderWindow>(ana).Members, "Ana");
  // Bruno now gets the plain clan list, no longer a member window.
  Window<MsgClanListWindow>(bruno);

  // A rejected and then expelled player may apply again and be accepted.
  f.Say(carla, ClientClanApply{"Lobos", "otra vez"});
  f.Say(ana, ClientClanMemberAccept{"Carla"});
  f.Heard(ana);
  f.Say(carla, ClientSalirClan{});
  EXPECT_TRUE(Said(f.Heard(carla), "Has abandonado el clan Lobos."));
  f.Say(ana, ClientSalirClan{});
  // The leader cannot leave while leading; the refusal points to elections.
  EXPECT_TRUE(Said(f.Heard(ana), "El l\xC3\xAD" "der no puede abandonar el clan; abre elecciones primero."));
}

// Voting is refused without open elections, and a vote for a non-member is refused; the lower-case
// vote for Bruno still counts.
TEST_F(ServerClans, ElectionsEndWhenEveryMemberHasVoted) {
  Start();
  const int ana = Player("Ana"), bruno = Player("Bruno");
  ClanOfTwo(ana, bruno);
  f.Say(bruno, ClientVoto{"Bruno"});
  EXPECT_TRUE(Said(f.Heard(bruno), "No hay elecciones abiertas en tu clan."));
  f.Say(ana, ClientClanElections{});
  EXPECT_TRUE(Said(f.Heard(bruno), "Se han abierto elecciones en el clan. Vota con /VOTO NOMBRE."));
  f.Say(ana, ClientClanDetailsRequest{"Lobos"});
  EXPECT_TRUE(Window<MsgClanDetails>(ana, 0).ElectionsOpen);
  f.Say(bruno, ClientVoto{"Carla"});
  EXPECT_TRUE(Said(f.Heard(bruno), "Carla no es miembro del clan."));
  f.Say(bruno, ClientVoto{"bruno"});
  f.Say(ana, ClientVoto{"Bruno"});
  // Once both members have voted, Bruno leads, so the leader and member windows swap between them.
  EXPECT_TRUE(Said(f.Heard(ana), "Las elecciones terminaron: Bruno es el nuevo l\xC3\xAD" "der del clan."));
  Window<MsgClanLeaderWindow>(bruno);
  Window<MsgClanMemberWindow>(ana);
}

// Peace can only be offered to a clan at war with one's own, so war is declared first.
TEST_F(ServerClans, PeaceAndAllianceWithTheSeededClans) {
  Start();
  const int ana = Player("Ana"), marco = Player("Marco");  // Marco leads the seeded Romanos
  Found(ana, "Lobos");
  f.Say(ana, ClientClanPeaceOffer{"Romanos", "paz"});
  EXPECT_TRUE(Said(f.Heard(ana), "No est\xC3\xA1s en guerra con Romanos."));
  f.Say(ana, ClientClanWar{"Romanos"});
  EXPECT_TRUE(Said(f.Heard(marco), "El clan Lobos le ha declarado la guerra a tu clan."));
  f.Say(marco, ClientClanNewsRequest{});
  EXPECT_EQ(Window<MsgClanNewsWindow>(marco, 0).AtWar, "Lobos");

  // The peace text is kept with its separator bytes unchanged, as the request window shows.
  f.Say(ana, ClientClanPeaceOffer{"Romanos", "Basta\xC2\xBA" "ya"});
  EXPECT_TRUE(Said(f.Heard(marco), "El clan Lobos te ofrece la paz."));
  f.Say(marco, ClientClanPeaceOffersRequest{});
  EXPECT_EQ(Window<MsgPeaceOfferList>(marco, 0).Guilds, "Lobos");
  f.Say(marco, ClientClanPeaceText{"Lobos"});
  EXPECT_EQ(Window<MsgRequestWindow>(marco, 0).Text, "Basta\xC2\xBA" "ya");
  f.Say(marco, ClientClanPeaceAccept{"Lobos"});
  EXPECT_TRUE(Said(f.Heard(ana), "Tu clan ha firmado la paz con Romanos."));
  EXPECT_TRUE(Said(f.Heard(marco), "Tu clan ha firmado la paz con Lobos."));
  // The offer is gone once accepted, so a second accept gets no reply at all.
  f.Say(marco, ClientClanPeaceAccept{"Lobos"});  // nothing left to accept
  EXPECT_TRUE(f.Heard(marco).empty());

  // A rejected alliance offer can be made again and accepted.
  f.Say(ana, ClientClanAllianceOffer{"Romanos", "juntos"});
  f.Say(marco, ClientClanPeaceOffersRequest{});
  EXPECT_EQ(Window<MsgAllianceOfferList>(marco, 0).Guilds, "Lobos");
  f.Say(marco, ClientClanAllianceReject{"Lobos"});
  EXPECT_TRUE(Said(f.Heard(ana), "El clan Romanos ha rechazado tu propuesta de alianza."));
  f.Say(ana, ClientClanAllianceOffer{"Romanos", "otra vez"});
  f.Say(marco, ClientClanAllianceAccept{"Lobos"});
  f.Say(ana, ClientClanNewsRequest{});
  const auto news = Window<MsgClanNewsWindow>(ana, 0);
  // After the alliance Romanos are listed as allied, and the earlier war is no longer listed.
  EXPECT_EQ(news.Allied, "Romanos");
  EXPECT_EQ(news.AtWar, "");
}

// A clan chat line goes to every member, the sender included, as "Name> text"; a player outside
// any clan hears nothing and is refused when sending.
TEST_F(ServerClans, TheClanChatReachesOnlyTheClan) {
  Start();
  const int ana = Player("Ana"), bruno = Player("Bruno"), carla = Player("Carla");
  ClanOfTwo(ana, bruno);
  f.Say(bruno, ClientCMsg{"hola clan"});
  for (int conn : {ana, bruno}) {
    const auto lines = ServerFixture::Only<MsgClanChatLine>(f.Heard(conn));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, "Bruno> hola clan");
  }
  EXPECT_TRUE(ServerFixture::Only<MsgClanChatLine>(f.Heard(carla)).empty());
  f.Say(carla, ClientCMsg{"hola"});
  EXPECT_TRUE(Said(f.Heard(carla), "No perteneces a ning\xC3\xBAn clan."));
}

// The file starts with only an accounts table, so starting the server on it must add the clan
// tables itself.
TEST_F(ServerClans, ClansAndTheirTagsStayInTheFileAndAnOlderFileGetsTheTables) {
  {
    sqlite3* db = nullptr;  // a file from before clans: accounts and characters only
    ASSERT_EQ(sqlite3_open(f.Database().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL, name_key TEXT "
                               "NOT NULL UNIQUE, email TEXT NOT NULL, password_hash TEXT NOT NULL, pin_hash TEXT NOT NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  Start();
  const int ana = Player("Ana"), bruno = Player("Bruno");
  ClanOfTwo(ana, bruno);
  // The second Start reads the same file, so the clan, its members and the tag must come from what
  // the first server stored.
  Start();  // the server restarts on the same file
  const int again = f.Connect();
  ClientLoginChar login;
  login.Name = "anacuenta";
  login.Password = "secreto1";
  login.CharacterName = "Ana";
  f.Say(again, login);
  EXPECT_EQ(OwnNamesAfterTheIndex(f.Heard(again)), (std::vector<std::string>{"Ana <Lobos>"}))
      << "the own name carries the clan's tag, once the client knows it is its own";
  const auto leader = Window<MsgClanLeaderWindow>(again);
  EXPECT_EQ(Split(leader.Members), (std::vector<std::string>{"Ana", "Bruno"}));
  // Three clans means the two seeded ones plus Lobos, with no second copy of the seeded clans.
  EXPECT_EQ(Split(leader.Guilds).size(), 3u) << "the seeded clans are not seeded twice";
}

}  // namespace
}  // namespace kal::test
