// The client's connection, handlers and account windows, headless, over loopback TCP to a
// peer that misbehaves: the connection closed inside a message, a long stall, a megabyte
// of noise, every field of every message at its extreme, a reset while the client writes,
// a refused connection and a login that is never answered. Each ends with the client
// playing on, or back at the connect window with no window, flag or byte of the broken
// connection left, so that it can log in again at once. Headless, so that the sanitizer
// build runs them too.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "core/console.h"
#include "core/game_tables_fixed.h"
#include "core/paths.h"
#include "net/connection_send.h"
#include "net/dispatch.h"
#include "net/end_of_connection.h"
#include "net/handlers/register_all_handlers.h"
#include "net/messages/server_catalogue.h"
#include "net/server_message_length.h"
#include "platform/os/posix_socket.h"
#include "protocol/account_data.h"
#include "protocol/chat_writers.h"
#include "support/peer_session_test.h"
#include "support/random_fill.h"
#include "support/window_views.h"

namespace kal::test {
namespace {

// The client's state around each test, its own program folder, and a main-loop pass
// without windows: sockets, then the outgoing queue.
class HeadlessClient : public ::testing::Test {
 public:
  static void Pass() {
    PollSockets();
    FlushOutgoingQueue();
  }
  static bool PassUntil(const std::function<bool()>& done) { return PumpUntil(Pass, done, 30000); }

 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kal_net_faults_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetProgramFolder(folder_);
    static const bool registered = [] {
      RegisterAllHandlers();
      InitConstantTables();
      return true;
    }();
    (void)registered;
    Reset();
    setenv("KALVORIA_SERVER_HOST", "127.0.0.1", 1);
    SocketStartup(MakePosixSocket(), nullptr);  // no probe: it would take the peer's connection
  }
  void TearDown() override {
    SocketShutdown();
    Reset();
    unsetenv("KALVORIA_SERVER_HOST");
    std::filesystem::remove_all(folder_);
  }
  static void Reset() {
    Forms().UnloadAll();
    AssumeEveryWindowHasAView();
    Dialogs().Clear();
    ResetQueues();
    Connection() = ConnectionState{};
    Session() = SessionState{};
    Account() = AccountData{};
  }

  std::filesystem::path folder_;
};

using ConnectionFaultsTest = PeerSessionTest<HeadlessClient>;

// The tests below and the load tool walk the catalogue: it must hold every message the
// client handles, and only those.
TEST(ServerCatalogue, DeclaresExactlyTheMessagesTheClientHandles) {
  RegisterAllHandlers();
  for (int id = 0; id < 256; ++id) {
    const uint8_t head = static_cast<uint8_t>(id);
    bool declared = true;
    try {
      ServerMessageLength(&head, 1);
    } catch (const BadMessage&) {
      declared = false;
    }
    EXPECT_EQ(declared, HandlerFor(head) != nullptr) << id;
  }
}

TEST_F(ConnectionFaultsTest, TheServerClosingInsideAMessageLeavesNothingOfItForTheNextLogin) {
  EnterGame();
  const Bytes line = EncodeMessage(MsgConsoleLine{"a medias", 1});
  peer_.Send(Bytes(line.begin(), line.begin() + 5));
  ASSERT_TRUE(PassUntil([] { return IncomingQueue().Length() == 5; }));  // held for the rest
  peer_.CloseConnection();
  ASSERT_TRUE(PassUntil([] { return GameSocket()->IsClosed(); }));
  EXPECT_TRUE(Dialogs().Empty());  // the close event shows nothing
  ExpectBackAtConnectWindow();
  ExpectCanLogInAgain();
}

TEST_F(ConnectionFaultsTest, AStallInsideAMessageKeepsTheClientRunningUntilTheRestComes) {
  EnterGame();
  MainConsole().Clear();
  const Bytes line = EncodeMessage(MsgConsoleLine{"por fin", 1});
  peer_.Send(Bytes(line.begin(), line.begin() + 4));
  int passes = 0;
  PumpUntil([&] { Pass(), ++passes; }, [] { return false; }, FaultStallMs());
  EXPECT_GT(passes, 10);  // the loop went on while it waited
  EXPECT_TRUE(Playing());
  EXPECT_EQ(MainConsole().Text().find("por fin"), std::string::npos);
  peer_.Send(Bytes(line.begin() + 4, line.end()));
  EXPECT_TRUE(PassUntil([] { return MainConsole().Text().find("por fin") != std::string::npos; }));
  EXPECT_EQ(IncomingQueue().Length(), 0);
  ExpectStillPlaying();
}

TEST_F(ConnectionFaultsTest, AMegabyteOfNoiseEndsTheConnectionCleanly) {
  for (unsigned seed : {27u, 28u, 29u}) {
    SCOPED_TRACE(seed);
    EnterGame();
    std::mt19937 random(seed);
    Bytes noise(1 << 20);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    SendWhilePassing(noise);
    ASSERT_TRUE(PassUntil([] { return GameSocket()->IsClosed(); }));
    ExpectBackAtConnectWindow();
    while (Dialogs().TopMessage()) Dialogs().Answer(MsgBoxResult::OK);
  }
  ExpectCanLogInAgain();
}

// Whether the server's stream could be cut after `message`: false for a negative count,
// whose message has no known end (see the extremes below).
bool CutsWhole(const std::vector<uint8_t>& message) {
  try {
    return ServerMessageLength(message.data(), message.size()) == message.size();
  } catch (const BadMessage&) {
    return false;
  }
}

TEST_F(ConnectionFaultsTest, AMegabyteOfValidMessagesWithRandomValuesIsHandledWhilePlaying) {
  EnterGame();
  std::vector<Bytes (*)(std::mt19937&)> makers;
  ForEachMessage(ServerMessagesWithFields{}, [&]<class M>() { makers.push_back(RandomMessage<M>); });
  std::mt19937 random(27);
  Bytes stream;
  int messages = 0;
  while (stream.size() < (1u << 20)) {
    const Bytes message = makers[random() % makers.size()](random);
    // Long lists padded with empty entries would make few messages of the megabyte.
    if (message.size() > 4096 || !CutsWhole(message)) continue;
    stream.insert(stream.end(), message.begin(), message.end());
    ++messages;
  }
  EXPECT_GT(messages, 10000);
  const Bytes probe = Probe();
  stream.insert(stream.end(), probe.begin(), probe.end());
  SendWhilePassing(stream);
  EXPECT_TRUE(PassUntil([&] { return ProbeArrived() || GameSocket()->IsClosed(); }));
  while (Dialogs().TopMessage()) Dialogs().Answer(MsgBoxResult::OK);
  while (Dialogs().TopInput()) Dialogs().AnswerInput("");
  EXPECT_TRUE(Playing());
  ExpectStillPlaying();
}

TEST_F(ConnectionFaultsTest, AResetWhileTheClientWritesShowsTheSocketErrorAndGoesBack) {
  EnterGame();
  // The peer reads nothing: the client's writes pile up in the socket buffers.
  for (int i = 0; i < 50; ++i) {
    WriteTalk(std::string(200, 'x'));
    Pass();
  }
  peer_.AbortConnection();
  ASSERT_TRUE(PassUntil([] {
    if (GameSocket()->IsClosed()) return true;
    WriteTalk(std::string(200, 'y'));
    return false;
  }));
  ExpectErrorBox({ECONNRESET, EPIPE});
  ExpectBackAtConnectWindow();
  ExpectCanLogInAgain();
}

TEST_F(ConnectionFaultsTest, ARefusedConnectionShowsTheSocketErrorAtTheConnectWindow) {
  const RefusingPort refusing;
  ASSERT_NE(refusing.Port(), 0);
  UsePort(refusing.Port());
  StartLogin();
  ASSERT_TRUE(PassUntil([] { return Dialogs().TopMessage() != nullptr; }));
  ExpectErrorBox({ECONNREFUSED});
  ExpectBackAtConnectWindow();
  ExpectCanLogInAgain();
}

TEST_F(ConnectionFaultsTest, ALoginNeverAnsweredLeavesTheConnectWindowReadyForAnother) {
  LogIn();
  PumpUntil(Pass, [] { return false; }, FaultStallMs());
  EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
  EXPECT_TRUE(Dialogs().Empty());
  EXPECT_EQ(Forms().Get(FormId::frmConnect).pointer, MousePointer::Default);
  // The player tries again: the silent connection is dropped for a new one.
  StartLogin();
  EXPECT_TRUE(peer_.WaitForClientClose());
  ASSERT_TRUE(PassUntil([] { return GameSocket()->IsConnected(); }));
  ASSERT_TRUE(peer_.Accept());
  ExpectOnlyTheLogin();
  peer_.Send(EncodeMessage(MsgGameStart{0}));
  ASSERT_TRUE(PassUntil(Playing));
  ExpectStillPlaying();
}

TEST_F(ConnectionFaultsTest, ASecondLoginWhileConnectingAsksToWaitAndSendsOneLogin) {
  StartLogin();
  StartLogin();  // the first is still being looked up and connected
  ASSERT_TRUE(PassUntil([] { return Dialogs().TopMessage() != nullptr; }));
  const MessageBoxRequest* box = Dialogs().TopMessage();
  EXPECT_EQ(box->text, "Por favor espere, intentando completar conexion.");
  EXPECT_EQ(box->title, "Error");
  EXPECT_EQ(box->icon, MsgBoxIcon::Information);
  ASSERT_TRUE(PassUntil([] { return GameSocket()->IsConnected(); }));
  ASSERT_TRUE(peer_.Accept());
  ExpectOnlyTheLogin();
  Dialogs().Answer(MsgBoxResult::OK);
  peer_.Send(EncodeMessage(MsgGameStart{0}));
  ASSERT_TRUE(PassUntil(Playing));
  ExpectStillPlaying();
}

// Each message alone, in game, with every field at one extreme and then at the other. The
// client plays on, except where a list's count is negative: the message's end is then
// unknown and the connection ends, back at the connect window, ready for the next login.
TEST_F(ConnectionFaultsTest, EveryMessageWithEveryFieldAtItsExtremeIsSurvived) {
  EnterGame();
  const std::set<std::string> ended = PlayEveryMessageAtItsExtremes([] {});  // headless: nothing drawn
  // The three crafting lists: their counts are signed.
  EXPECT_EQ(ended, (std::set<std::string>{"62 lowest", "63 lowest", "64 lowest"}));
}

}  // namespace
}  // namespace kal::test
