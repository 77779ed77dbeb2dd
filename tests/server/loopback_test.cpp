// A whole conversation over real sockets: two clients against the server's network loop.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "protocol/messages/client_chat.h"
#include "protocol/messages/client_commands.h"
#include "protocol/messages/client_movement.h"
#include "server/server_loop.h"
#include "loopback_client.h"
#include "server_fixture.h"

namespace kal::test {
namespace {

// Runs a ServerLoop on its own thread for as long as the object lives, so a test body can talk to
// it through plain sockets. The loop is given port 0, and clients learn the port to use from
// Port().
class RunningServer {
 public:
  explicit RunningServer(server::GameServer& game) : loop_(game, "127.0.0.1", 0) {
    // The thread starts in the constructor body, after loop_ and stop_ are built, so it never sees
    // a half-made member.
    thread_ = std::thread([this] { loop_.Run(stop_, 10); });
  }
  ~RunningServer() {
    // stop_ is the only stop signal handed to Run, so it is set before the join; joining first
    // would wait on a loop that was never told to end.
    stop_.store(true);
    thread_.join();
  }
  uint16_t Port() const { return loop_.Port(); }

 private:
  server::ServerLoop loop_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The password matches the one EnterAsNew gives the account, since this request carries the
// account's name and password along with the character.
ClientCreateChar NewCharacter(const std::string& account, const std::string& name) {
  ClientCreateChar cc;
  cc.Name = account;
  cc.Password = "secreto1";
  cc.CharacterName = name;
  cc.Class = 2;
  cc.Race = 3;
  cc.Gender = 2;
  return cc;
}

// Creates the account on one connection, then the character on a second, as the client does.
int16_t EnterAsNew(uint16_t port, LoopbackClient& player, const std::string& account, const std::string& name) {
  {
    // This connection only creates the account and is closed at the end of the block. Waiting for
    // MsgAccountCharacters makes sure the account exists before the character request goes out on
    // the player's connection.
    LoopbackClient first(port);
    EXPECT_TRUE(first.Connected());
    ClientCreateAccount create;
    create.Name = account;
    create.Password = "secreto1";
    create.Pin = "1234";
    create.Email = account + "@correo.com";
    first.Say(create);
    EXPECT_TRUE(first.WaitFor<MsgAccountCharacters>());
  }
  player.Say(ClientDiceRoll{});
  EXPECT_TRUE(player.WaitFor<MsgRolledAttributes>());
  player.Say(NewCharacter(account, name));
  EXPECT_TRUE(player.WaitFor<MsgGameStart>());
  // Returns 0 when no index arrives in time, and the test bodies treat 0 as a failure.
  const auto own = player.WaitFor<MsgOwnCharacterIndex>();
  return own ? own->CharIndex : 0;
}

TEST(ServerLoopback, TwoPlayersMeetWalkTalkAndLeave) {
  ServerFixture f;
  server::GameServer& game = f.Start();
  RunningServer running(game);
  LoopbackClient ana(running.Port());
  const int16_t anaIndex = EnterAsNew(running.Port(), ana, "ana", "Ana");
  ASSERT_NE(anaIndex, 0);
  LoopbackClient bea(running.Port());
  const int16_t beaIndex = EnterAsNew(running.Port(), bea, "bea", "Bea");
  ASSERT_NE(beaIndex, 0);
  // WaitFor skips Ana's other messages until Bea's character appears, so the step and the speech
  // below go to a player Ana already has in view.
  ASSERT_TRUE(ana.WaitFor<MsgCharacterCreate>([&](const auto& m) { return m.CharIndex == beaIndex; }));

  bea.Say(ClientWalk{.Heading = 3});
  EXPECT_TRUE(ana.WaitFor<MsgCharacterStep>([&](const auto& m) { return m.CharIndex == beaIndex; }));

  ana.Say(ClientTalk{.Text = "¡Hola, Bea!"});
  const auto heard = bea.WaitFor<MsgOverheadSpeech>();
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->Text, "¡Hola, Bea!");
  EXPECT_EQ(heard->CharIndex, anaIndex);

  // Leaving gives Ana MsgGameEnd and then a closed socket, and it removes her character from Bea's
  // view.
  ana.Say(ClientSalir{});
  EXPECT_TRUE(ana.WaitFor<MsgGameEnd>());
  EXPECT_TRUE(ana.WaitForClose());
  EXPECT_TRUE(bea.WaitFor<MsgCharacterErase>([&](const auto& m) { return m.CharIndex == anaIndex; }));
}

TEST(ServerLoopback, AWrongPasswordGetsTheErrorAndTheConnectionCloses) {
  ServerFixture f;
  server::GameServer& game = f.Start();
  // The account is written straight into the store, so only the login goes over the socket.
  ASSERT_TRUE(f.Store().CreateAccount("ana", "secreto1", "1234", "ana@correo.com"));
  RunningServer running(game);
  LoopbackClient c(running.Port());
  ClientLoginAccount login;
  login.Name = "ana";
  login.Password = "equivocada";
  c.Say(login);
  const auto error = c.WaitFor<MsgErrorWindow>();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Text, "Nombre de cuenta o contraseña incorrectos.");
  EXPECT_TRUE(c.WaitForClose());
}

// The server stopping (SIGTERM) with bytes of a client still unread ends the connection in
// order: a reset would throw away what the client had not yet received.
TEST(ServerLoopback, StoppingWithUnreadBytesEndsTheConnectionWithoutAReset) {
  ServerFixture f;
  server::GameServer& game = f.Start();
  // The loop is driven by hand with RunOnce instead of on a thread, so the test decides exactly
  // when CloseAll runs relative to the unread ping.
  server::ServerLoop loop(game, "127.0.0.1", 0);
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(loop.Port());
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  loop.RunOnce(1000);  // accepted
  const std::vector<uint8_t> ping = EncodeMessage(ClientPing{});
  ASSERT_EQ(send(fd, ping.data(), ping.size(), MSG_NOSIGNAL), ssize_t(ping.size()));
  // The pause lets the ping reach the server's socket while no RunOnce call reads it.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // there, not yet read
  loop.CloseAll();
  pollfd p{fd, POLLIN, 0};
  ASSERT_EQ(poll(&p, 1, 10000), 1);
  uint8_t byte = 0;
  // recv returning 0 is an orderly end of stream. A reset would make it fail instead, and errno is
  // printed to show the reason.
  EXPECT_EQ(recv(fd, &byte, 1, 0), 0) << std::strerror(errno);
  close(fd);
}

}  // namespace
}  // namespace kal::test
