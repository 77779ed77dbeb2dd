/*
 * Drives the game server through ServerFixture to check account and character handling and the
 * server's resistance to bad input. Each test starts a server, opens connections with Connect or
 * NewPlayer, sends typed messages with Say or raw bytes with Raw, and reads the replies with
 * Heard, filtered to one message type with Only<T>. Heard returns only what arrived since its
 * previous call on that connection, so several tests call it once just to discard earlier output.
 * Advance moves the fixture's clock for replies the server holds back, and WantsClose shows
 * whether the server has marked a connection to be dropped.
 */
#include <gtest/gtest.h>

#include <random>

#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "server_fixture.h"

namespace kal::test {
namespace {

using Messages = std::vector<std::vector<uint8_t>>;

// Only the name and password are set; every other field keeps its default, so the version test
// below can change Header.Revision alone and still send an otherwise normal login.
ClientLoginAccount Login(const std::string& name, const std::string& password) {
  ClientLoginAccount m;
  m.Name = name;
  m.Password = password;
  return m;
}

// A new account's character list has only entries named "0", which these tests treat as the
// empty-slot marker; removal below expects the same marker in a freed slot.
TEST(ServerAccounts, CreatingAnAccountAnswersWithAnEmptyCharacterList) {
  ServerFixture f;
  f.Start();
  const int c = f.Connect();
  ClientCreateAccount create;
  create.Name = "Ana";
  create.Password = "secreto1";
  create.Pin = "9876";
  create.Email = "ana@correo.com";
  f.Say(c, create);
  const Messages heard = f.Heard(c);
  const auto lists = ServerFixture::Only<MsgAccountCharacters>(heard);
  ASSERT_EQ(lists.size(), 1u);
  for (const auto& e : lists[0].Entries) EXPECT_EQ(e.Name, "0");
  // Stored only as salted digests.
  const auto row = f.Store().FindAccount("ana");
  ASSERT_TRUE(row);
  // Neither the plain password nor the PIN may appear anywhere inside the stored hash strings.
  EXPECT_EQ(row->PasswordHash.find("secreto1"), std::string::npos);
  EXPECT_EQ(row->PinHash.find("9876"), std::string::npos);
  // The same name again, in another case, is refused.
  const int d = f.Connect();
  create.Name = "ANA";
  f.Say(d, create);
  EXPECT_EQ(ServerFixture::Only<MsgErrorWindow>(f.Heard(d)).size(), 1u);
}

// Each case breaks one rule: a one-letter name, a three-character password, a two-digit PIN, an
// email without an at sign, and a name with a quote and dashes.
TEST(ServerAccounts, RefusedAccountFieldsGetAnErrorWindow) {
  struct Case { const char* name; const char* password; const char* pin; const char* email; };
  const Case cases[] = {
      {"a", "secreto1", "1234", "a@b.com"},
      {"Ana", "abc", "1234", "a@b.com"},
      {"Ana", "secreto1", "12", "a@b.com"},
      {"Ana", "secreto1", "1234", "sin-arroba"},
      {"Ana'--", "secreto1", "1234", "a@b.com"},
  };
  ServerFixture f;
  f.Start();
  // Each case uses its own connection, so the single error window counted belongs to that case
  // alone.
  for (const Case& k : cases) {
    const int c = f.Connect();
    ClientCreateAccount create;
    create.Name = k.name;
    create.Password = k.password;
    create.Pin = k.pin;
    create.Email = k.email;
    f.Say(c, create);
    EXPECT_EQ(ServerFixture::Only<MsgErrorWindow>(f.Heard(c)).size(), 1u) << k.name << " " << k.password;
  }
  // Four cases use the name "Ana", yet none of them may leave an account behind.
  EXPECT_FALSE(f.Store().FindAccount("Ana"));
}

// A wrong password gets no immediate reply and the connection stays open; the refusal goes out
// only after the clock advances, and only then is the connection marked to close.
TEST(ServerAccounts, AWrongPasswordIsAnsweredLateAndEndsTheConnection) {
  ServerFixture f;
  f.Start();
  f.NewPlayer("ana", "Ana");
  const int c = f.Connect();
  f.Say(c, Login("ana", "otra"));
  EXPECT_TRUE(f.Heard(c).empty()) << "the refusal waits";
  EXPECT_FALSE(f.Game().WantsClose(c));
  // A correct login sent during the wait produces no character list: after the wait exactly one
  // message, the refusal, is heard.
  f.Say(c, Login("ana", "secreto1"));  // waits behind the refusal, then is dropped with it
  f.Advance(10000);
  const Messages heard = f.Heard(c);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(ServerFixture::Only<MsgErrorWindow>(heard).at(0).Text, "Nombre de cuenta o contraseña incorrectos.");
  EXPECT_TRUE(f.Game().WantsClose(c));
  // An unknown account gets the same answer.
  const int d = f.Connect();
  f.Say(d, Login("nadie", "secreto1"));
  f.Advance(20000);
  EXPECT_EQ(ServerFixture::Only<MsgErrorWindow>(f.Heard(d)).at(0).Text, "Nombre de cuenta o contraseña incorrectos.");
}

// NewPlayer creates account "ana" with password "secreto1", which every request below reuses.
TEST(ServerAccounts, CharacterChecksAndRemoval) {
  ServerFixture f;
  f.Start();
  const int inWorld = f.NewPlayer("ana", "Ana Luz");
  struct Case { const char* name; uint8_t cls, race, gender; };
  // The refused cases are a name already taken, classes 0 and 12, race 6, gender 3 and a name with
  // a digit; each must give one error window and never a MsgGameStart.
  const Case refused[] = {
      {"Ana Luz", 1, 1, 1},   // taken
      {"Ana Otra", 0, 1, 1},  // class
      {"Ana Otra", 12, 1, 1},
      {"Ana Otra", 1, 6, 1},  // race
      {"Ana Otra", 1, 1, 3},  // gender
      {"Ana9", 1, 1, 1},      // name
  };
  for (const Case& k : refused) {
    const int c = f.Connect();
    ClientCreateChar cc;
    cc.Name = "ana";
    cc.Password = "secreto1";
    cc.CharacterName = k.name;
    cc.Class = k.cls;
    cc.Race = k.race;
    cc.Gender = k.gender;
    f.Say(c, cc);
    const Messages heard = f.Heard(c);
    EXPECT_EQ(ServerFixture::Only<MsgErrorWindow>(heard).size(), 1u) << k.name << int(k.cls);
    EXPECT_TRUE(ServerFixture::Only<MsgGameStart>(heard).empty());
  }
  // Entering while already in the world is refused; removal is by list position.
  const int c = f.Connect();
  ClientLoginChar lc;
  lc.Name = "ana";
  lc.Password = "secreto1";
  lc.CharacterName = "Ana Luz";
  f.Say(c, lc);
  EXPECT_EQ(ServerFixture::Only<MsgErrorWindow>(f.Heard(c)).size(), 1u);
  f.Game().Close(inWorld);
  const int d = f.Connect();
  ClientRemoveChar rc;
  rc.Name = "ana";
  rc.Password = "secreto1";
  rc.Slot = 1;
  f.Say(d, rc);
  const auto lists = ServerFixture::Only<MsgAccountCharacters>(f.Heard(d));
  ASSERT_EQ(lists.size(), 1u);
  // Slot 1 is the first entry of the list, which reads "0" once the character is removed.
  EXPECT_EQ(lists[0].Entries[0].Name, "0");
}

// The character walks twice, the connection closes, and a second Start builds a new server over
// the same database; the list and the position read back, (50, 55), must come from what the first
// server saved.
TEST(ServerAccounts, DataIsKeptAcrossARestart) {
  ServerFixture f;
  f.Start();
  const int c = f.NewPlayer("ana", "Ana");
  f.Say(c, ClientWalk{.Heading = 3});
  f.Say(c, ClientWalk{.Heading = 3});
  f.Game().Close(c);
  f.Start();  // a new server over the same database
  const int d = f.Connect();
  f.Say(d, Login("ana", "secreto1"));
  const auto lists = ServerFixture::Only<MsgAccountCharacters>(f.Heard(d));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Entries[0].Name, "Ana");
  EXPECT_EQ(lists[0].Entries[0].Level, 1);
  EXPECT_EQ(lists[0].Entries[0].Class, 1);
  ClientLoginChar lc;
  lc.Name = "ana";
  lc.Password = "secreto1";
  lc.CharacterName = "Ana";
  f.Say(d, lc);
  const auto own = ServerFixture::Only<MsgCharacterCreate>(f.Heard(d)).at(0);
  EXPECT_EQ(own.X, 50);
  EXPECT_EQ(own.Y, 55);
}

TEST(ServerAccounts, AWrongVersionIsRefused) {
  ServerFixture f;
  f.Start();
  const int c = f.Connect();
  ClientLoginAccount m = Login("ana", "secreto1");
  // Only the header revision differs from a valid login; the server answers with an error window
  // and marks the connection to close.
  m.Header.Revision = 5;
  f.Say(c, m);
  EXPECT_EQ(ServerFixture::Only<MsgErrorWindow>(f.Heard(c)).size(), 1u);
  EXPECT_TRUE(f.Game().WantsClose(c));
}

// Each bad input must close only its own connection, while the player already in the world keeps
// working.
TEST(ServerRobustness, BadInputEndsOnlyThatConnection) {
  const std::vector<std::vector<uint8_t>> cases = {
      {0},                          // no such message
      {123, 0, 5, 6, 3, 0, 'F', 'o', 'o'},  // no such operation
  };
  ServerFixture f;
  f.Start();
  const int ana = f.NewPlayer("ana", "Ana");
  // Discards Ana's login output, so the ping reply at the end is the only message expected.
  f.Heard(ana);
  for (size_t i = 0; i < cases.size(); ++i) {
    const int c = f.Connect();
    f.Raw(c, cases[i]);
    EXPECT_TRUE(f.Game().WantsClose(c)) << i;
  }
  // An unfinished message that keeps growing past the limit.
  const int c = f.Connect();
  // 5000 bytes in all: three leading bytes followed by 'a' filler.
  std::vector<uint8_t> huge{15, 0xFF, 0x7F};
  huge.resize(5000, 'a');
  f.Raw(c, huge);
  EXPECT_TRUE(f.Game().WantsClose(c));
  // A flood of messages.
  const int d = f.Connect();
  // 500 copies of the same message id, sent at once under the default message rate.
  std::vector<uint8_t> flood(500, 147);
  f.Raw(d, flood);
  EXPECT_TRUE(f.Game().WantsClose(d));
  // The player in the world is untouched.
  EXPECT_FALSE(f.Game().WantsClose(ana));
  f.Say(ana, ClientPing{});
  EXPECT_EQ(f.Heard(ana).size(), 1u);
}

// With MaxConnections at 2, a third Open is refused until a Close frees a place.
TEST(ServerRobustness, ConnectionsBeyondTheLimitAreRefused) {
  ServerFixture f;
  server::GameServer& game = f.Start(server::ServerLimits{.MaxConnections = 2});
  EXPECT_TRUE(game.Open(101, "10.0.0.1", 0));
  EXPECT_TRUE(game.Open(102, "10.0.0.1", 0));
  EXPECT_FALSE(game.Open(103, "10.0.0.1", 0));
  game.Close(101);
  EXPECT_TRUE(game.Open(104, "10.0.0.1", 0));
}

TEST(ServerRobustness, ScrambledMessagesFromAPlayerInTheWorldNeverHurtTheServer) {
  // Real message starts with scrambled fields, from a fixed seed.
  std::mt19937 rng(12345);
  ServerFixture f;
  // The message rate is raised so the rate limit does not close connections before the scrambled
  // bytes reach their handlers.
  f.Start(server::ServerLimits{.MaxMessagesPerSecond = 1000000});
  const int watcher = f.NewPlayer("bea", "Bea");
  for (int round = 0; round < 300; ++round) {
    // Names must differ each round: the letters come from round % 26 and round / 26, so round 27
    // gives "Jugador bb"; with 300 rounds the second letter runs from 'a' to 'l'.
    const int c = f.NewPlayer("pj" + std::to_string(round), "Jugador " + std::string(1, char('a' + round % 26)) +
                                                             std::string(1, char('a' + round / 26)));
    // One to 64 bytes per message.
    std::vector<uint8_t> bytes(1 + rng() % 64);
    // The first rng call picks the kind of byte: one time in four the byte is 0 to 7, otherwise a
    // full random value cut to eight bits.
    for (uint8_t& b : bytes) b = uint8_t(rng() % 4 == 0 ? rng() % 8 : rng());
    static constexpr uint8_t kIds[] = {1, 3, 15, 16, 18, 19, 35, 43, 44, 47, 68, 77, 78, 79, 105, 106, 123, 130, 131, 147};
    // The first byte is replaced by a real message id, so the scrambled fields reach a real
    // handler instead of the unknown-message path.
    bytes[0] = kIds[rng() % std::size(kIds)];
    f.Raw(c, bytes);
    f.Advance(50);
    f.Heard(c);
    f.Game().Close(c);
  }
  // Every scrambled player is closed each round, so afterwards only the watcher is online and none
  // of the rounds has disturbed it.
  EXPECT_FALSE(f.Game().WantsClose(watcher));
  EXPECT_EQ(f.Game().PlayersOnline(), 1u);
}

}  // namespace
}  // namespace kal::test
