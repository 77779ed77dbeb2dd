// Staff on the demo server: a granted rank travels in the character's privilege bits, help
// requests reach the staff online, the panels' commands are answered, and a player who
// sends a staff command is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "net/messages/server_chat.h"
#include "net/messages/server_rest_staff.h"
#include "net/messages/server_world.h"
#include "protocol/messages/client_account.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_event_bet.h"
#include "net/messages/server_rest_events.h"
#include "protocol/messages/client_staff.h"
#include "server/server_options.h"
#include "server_fixture.h"
#include "tools/data/demo_world_table.h"

namespace kal::test {
namespace {

using Messages = std::vector<std::vector<uint8_t>>;

bool Said(const Messages& heard, const std::string& text) {
  // True only for an exact whole console line among the heard messages.
  for (const auto& m : ServerFixture::Only<MsgConsoleLine>(heard))
    if (m.Text == text) return true;
  return false;
}

// An account whose one character is stored at (x, y) of the start map with the given rank,
// then logged in.
int StoredPlayer(ServerFixture& f, const std::string& name, uint8_t rank, uint8_t x) {
  // Failures are reported through EXPECT rather than ASSERT because gtest's ASSERT macros only
  // work in functions returning void. The rank is set before login so the character enters with
  // it. The login's answers are left unread for the caller to drain.
  const std::string account = "cuenta" + name;
  EXPECT_TRUE(f.Store().CreateAccount(account, "secreto1", "1234", account + "@correo.com"));
  server::CharacterRecord r;
  r.AccountId = f.Store().FindAccount(account)->Id;
  r.Slot = 1;
  r.Name = name;
  r.Map = data::kStartMap;
  r.X = x;
  // Every stored character shares the start row, so characters differ only in x.
  r.Y = uint8_t(data::kStartY);
  r.Health = 30;
  EXPECT_TRUE(f.Store().CreateCharacter(r));
  if (rank > 0) {
    EXPECT_TRUE(f.Store().SetStaffRank(name, rank));
  }
  const int conn = f.Connect();
  ClientLoginChar login;
  login.Name = account;
  login.Password = "secreto1";
  login.CharacterName = name;
  f.Say(conn, login);
  return conn;
}

class ServerStaff : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Start(server::ServerLimits{.MaxMessagesPerSecond = 1000});
    // Lia holds rank 2 at x 46 and Ana holds none at x 54, so each is told about the other on
    // entry.
    gm = StoredPlayer(f, "Lia", 2, 46);
    ana = StoredPlayer(f, "Ana", 0, 54);
    f.Advance(10);
  }
  // The character `conn` was told about, by name.
  std::optional<MsgCharacterCreate> Created(const Messages& heard, const std::string& name) {
    // The first creation message for `name`, or nothing when that character was never shown.
    for (const auto& m : ServerFixture::Only<MsgCharacterCreate>(heard))
      if (m.Name == name) return m;
    return std::nullopt;
  }
  ServerFixture f;
  int gm = 0, ana = 0;
};

TEST_F(ServerStaff, TheRankTravelsAsItsPrivilegeBit) {
  const Messages heard = f.Heard(ana);
  ASSERT_TRUE(Created(heard, "Lia"));
  // Rank 2 is seen by others as privilege value 4, while an unranked character shows 0.
  EXPECT_EQ(Created(heard, "Lia")->Privilege, 4);
  const Messages own = f.Heard(gm);
  ASSERT_TRUE(Created(own, "Ana"));
  EXPECT_EQ(Created(own, "Ana")->Privilege, 0);
  // Granting a rank to a name with no stored character fails.
  EXPECT_FALSE(f.Store().SetStaffRank("Nadie", 1));
}

TEST_F(ServerStaff, APlayersStaffCommandIsRefused) {
  f.Heard(ana);
  f.Say(ana, StaffPanelGM{});
  f.Say(ana, StaffSum{.UserName = "Lia"});
  const Messages heard = f.Heard(ana);
  EXPECT_TRUE(Said(heard, "No tienes permiso para usar comandos de GM."));
  EXPECT_TRUE(ServerFixture::Only<MsgStaffPanelWindow>(heard).empty());
  // A second read checks that no move arrives later either.
  EXPECT_TRUE(ServerFixture::Only<MsgMapSwitch>(f.Heard(ana)).empty());
}

TEST_F(ServerStaff, HelpRequestsReachStaffAndGoWhenRemoved) {
  f.Heard(gm);
  f.Say(ana, ClientGM{});
  EXPECT_TRUE(Said(f.Heard(ana), "Tu consulta fue enviada a los GMs. Aguarda a ser atendido."));
  auto shown = ServerFixture::Only<MsgHelpRequestsWindow>(f.Heard(gm));
  ASSERT_EQ(shown.size(), 1u);
  // The request text carries the name, map and position; Ana was stored at x 54 on the start row.
  EXPECT_EQ(shown[0].Requests, "Consulta Ana-Mapa 1 (54, 53)");
  f.Say(gm, StaffShowSos{});
  EXPECT_EQ(ServerFixture::Only<MsgHelpRequestsWindow>(f.Heard(gm)).size(), 1u);
  // The lowercase name must still remove Ana's request.
  f.Say(gm, StaffSosRemove{.UserName = "ana"});
  f.Say(gm, StaffShowSos{});
  EXPECT_TRUE(Said(f.Heard(gm), "No hay consultas pendientes."));
}

TEST_F(ServerStaff, GoToBringAndTeleport) {
  f.Heard(gm);
  f.Heard(ana);
  f.Say(gm, StaffIrA{.UserName = "Ana"});
  auto mine = ServerFixture::Only<MsgCharacterCreate>(f.Heard(gm));
  ASSERT_FALSE(mine.empty());
  // Going to Ana at 54,53 places the staff member at 54,54, one tile away.
  EXPECT_EQ(mine[0].X, 54);
  EXPECT_EQ(mine[0].Y, 54);
  // Given "YO", the teleport moves the caller, Lia, to x 30.
  f.Say(gm, StaffTelep{.UserName = "YO", .Map = 1, .X = 30, .Y = 60});
  mine = ServerFixture::Only<MsgCharacterCreate>(f.Heard(gm));
  ASSERT_FALSE(mine.empty());
  EXPECT_EQ(mine[0].X, 30);
  // Ana is brought to Lia's new x, 30, and is told who did it.
  f.Say(gm, StaffSum{.UserName = "Ana"});
  const Messages theirs = f.Heard(ana);
  EXPECT_TRUE(Said(theirs, "Lia te ha traído."));
  const auto moved = Created(theirs, "Ana");
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->X, 30);
  f.Say(gm, StaffIrA{.UserName = "Nadie"});
  // A name with nobody online is answered with short message number 21 rather than a console line.
  const auto notOnline = ServerFixture::Only<MsgShortMsj>(f.Heard(gm));
  ASSERT_EQ(notOnline.size(), 1u);
  EXPECT_EQ(notOnline[0].Number, 21);
}

TEST_F(ServerStaff, SearchSpawnListAndSummon) {
  f.Heard(gm);
  f.Say(gm, StaffBuscador{});
  // The upper-case fragment must still find the wolf, and the fragment with no match gives one
  // result numbered 0. The results follow the order of the requests.
  f.Say(gm, StaffSearchNpc{.Fragment = "LOB"});
  f.Say(gm, StaffSearchObj{.Fragment = "zzz"});
  const Messages heard = f.Heard(gm);
  EXPECT_EQ(ServerFixture::Only<MsgSearchWindow>(heard).size(), 1u);
  const auto results = ServerFixture::Only<MsgSearchResult>(heard);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].Number, 1);
  EXPECT_EQ(results[0].Text, "1 - Lobo");
  EXPECT_EQ(results[1].Number, 0);

  f.Say(gm, StaffCC{});
  const auto list = ServerFixture::Only<MsgSummonList>(f.Heard(gm));
  ASSERT_EQ(list.size(), 1u);
  // The list is NUL-separated, so the expected prefix needs its explicit length of 5.
  EXPECT_EQ(list[0].Creatures.substr(0, 5), std::string("Lobo\0", 5));
  f.Say(gm, StaffSummonPick{.Creature = 1});
  const Messages summoned = f.Heard(gm);
  EXPECT_TRUE(Said(summoned, "Has invocado: Lobo."));
  EXPECT_FALSE(ServerFixture::Only<MsgCharacterCreate>(summoned).empty());
  // An unknown creature number is refused with a console line.
  f.Say(gm, StaffSummonPick{.Creature = 99});
  EXPECT_TRUE(Said(f.Heard(gm), "Criatura inválida."));
}

TEST_F(ServerStaff, JailWarnFollowAndTheRest) {
  f.Heard(gm);
  f.Heard(ana);
  f.Say(gm, StaffCarcel{.UserName = "Ana", .Reason = "spam", .Minutes = 5});
  // Jailing tells Ana with short message 20, which carries the 5 minutes and the jailer's name.
  const auto jailed = ServerFixture::Only<MsgShortMsj>(f.Heard(ana));
  ASSERT_EQ(jailed.size(), 1u);
  EXPECT_EQ(jailed[0].Number, 20);
  EXPECT_EQ(jailed[0].Count, 5);
  EXPECT_EQ(jailed[0].Name, "Lia");
  f.Say(gm, StaffAdvertencia{.UserName = "Ana", .Reason = "insultos"});
  EXPECT_TRUE(Said(f.Heard(ana), "Has sido advertido por Lia: insultos"));
  f.Say(gm, StaffSeguimiento{.UserName = "Ana"});
  const Messages follow = f.Heard(gm);
  ASSERT_EQ(ServerFixture::Only<MsgFollowPanelToggle>(follow).size(), 1u);
  EXPECT_TRUE(ServerFixture::Only<MsgFollowPanelToggle>(follow)[0].Open);
  ASSERT_EQ(ServerFixture::Only<MsgFollowPanelStats>(follow).size(), 1u);
  // The panel closes when the name given is "1". The read below indexes [0] with no size check.
  f.Say(gm, StaffSeguimiento{.UserName = "1"});
  EXPECT_FALSE(ServerFixture::Only<MsgFollowPanelToggle>(f.Heard(gm))[0].Open);
  // A command this server lacks is answered with a console line rather than ignored.
  f.Say(gm, StaffLluvia{});
  EXPECT_TRUE(Said(f.Heard(gm), "Ese comando no está disponible en este servidor."));
}

TEST_F(ServerStaff, EventsAreCreatedListedShownAndClosedByStaffOnly) {
  f.Heard(gm);
  ClientEventCreate create;
  create.Modality = 2;
  create.Places = 10;
  create.MinLevel = 1;
  create.MaxLevel = 47;
  create.GoldFee = 25000;
  // The same create message from a player is refused.
  f.Say(ana, create);
  EXPECT_TRUE(Said(f.Heard(ana), "No tienes permiso para usar comandos de GM."));
  f.Say(gm, create);
  EXPECT_TRUE(Said(f.Heard(gm), "Evento creado: DagaRusa."));
  f.Say(gm, ClientEventListRequest{});
  auto list = ServerFixture::Only<MsgTournamentPanel>(f.Heard(gm));
  ASSERT_EQ(list.size(), 1u);
  // The first modality slot holds the created event's modality 2, and the rest stay 0.
  EXPECT_EQ(list[0].Modalities, (std::array<uint8_t, 5>{2, 0, 0, 0, 0}));
  f.Say(gm, ClientEventSelect{1});
  const auto details = ServerFixture::Only<MsgTournamentPanel>(f.Heard(gm));
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].Places, 10);
  EXPECT_EQ(details[0].Gold, 25000);
  // Closing answers with a line and a fresh panel whose first slot is empty.
  f.Say(gm, ClientEventClose{1});
  const Messages closed = f.Heard(gm);
  EXPECT_TRUE(Said(closed, "Evento cerrado: DagaRusa."));
  ASSERT_EQ(ServerFixture::Only<MsgTournamentPanel>(closed).size(), 1u);
  EXPECT_EQ(ServerFixture::Only<MsgTournamentPanel>(closed)[0].Modalities[0], 0);
}

TEST_F(ServerStaff, StaffBetsOpenRefreshAndAward) {
  f.Heard(gm);
  f.Say(ana, ClientBetCreate{"Ana,Bruno", "final", 10, 30});
  EXPECT_TRUE(Said(f.Heard(ana), "No tienes permiso para usar comandos de GM."));
  f.Say(gm, ClientBetCreate{"Ana,Bruno", "final", 10, 30});
  EXPECT_TRUE(Said(f.Heard(gm), "Apuestas abiertas: final."));
  f.Say(gm, ClientBetRefresh{});
  // A refresh is answered with two MsgPacketGambleSv messages.
  EXPECT_EQ(ServerFixture::Only<MsgPacketGambleSv>(f.Heard(gm)).size(), 2u);
  f.Say(gm, ClientBetAward{"Ana"});
  EXPECT_TRUE(Said(f.Heard(gm), "Premio otorgado a: Ana."));
  // After an award no bet is open, so a second award is refused.
  f.Say(gm, ClientBetAward{"Ana"});
  EXPECT_TRUE(Said(f.Heard(gm), "No hay apuestas abiertas."));
}

TEST(ServerOptions, GrantTakesANameAndARank) {
  std::string error;
  auto o = server::ParseServerOptions({"--grant", "Lia", "3", "--db", "x.db"}, error);
  ASSERT_TRUE(o);
  ASSERT_TRUE(o->GrantRank);
  EXPECT_EQ(o->GrantRank->Name, "Lia");
  EXPECT_EQ(o->GrantRank->Level, 3);
  // A missing rank, a rank of 6 and a non-number are each rejected; bad.back() names the failing
  // case.
  for (const auto& bad : {std::vector<std::string>{"--grant", "Lia"}, {"--grant", "Lia", "6"}, {"--grant", "Lia", "x"}})
    EXPECT_FALSE(server::ParseServerOptions(bad, error)) << bad.back();
}

}  // namespace
}  // namespace kal::test
