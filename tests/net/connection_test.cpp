// The game connection over a real loopback socket, against a peer that sends exact bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "core/console.h"
#include "core/session_state.h"
#include "net/connection_events.h"
#include "net/connection_open.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/outgoing.h"
#include "net/status_probe.h"
#include "net_fixture.h"
#include "platform/os/posix_socket.h"
#include "support/scripted_peer.h"

namespace kal::test {
namespace {

// Encoded once; the peer sends these exact bytes, and the probe handlers record them as
// "text:12:buenas" and "fixed:1:-5".
const std::vector<uint8_t> kText = EncodeMessage(MsgProbeText{12, "buenas"});
const std::vector<uint8_t> kFixed = EncodeMessage(MsgProbeFixed{1, -5});

// One main-loop pass as far as the connection is concerned.
void Pass() {
  // Polling reads from the socket and dispatches, and flushing sends what was queued, so one pass
  // moves data both ways.
  PollSockets();
  FlushOutgoingQueue();
}

class ConnectionTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    // The environment points the connection at the scripted peer's local port.
    PointAt(peer_.Port());
    // No probe: its connections would reach the peer ahead of the game's.
    SocketStartup(MakePosixSocket(), nullptr);
    // Session state is reset so no earlier test's values carry over.
    Session() = SessionState{};
  }
  void TearDown() override {
    SocketShutdown();
    // Cleared so other suites see the default address.
    unsetenv("KALVORIA_SERVER_HOST");
    unsetenv("KALVORIA_SERVER_PORT");
    NetFixture::TearDown();
  }

  static void PointAt(uint16_t port) {
    setenv("KALVORIA_SERVER_HOST", "127.0.0.1", 1);
    setenv("KALVORIA_SERVER_PORT", std::to_string(port).c_str(), 1);
  }

  // Opens the game connection and waits until both ends have it.
  void Connect() {
    OpenConnection();
    // PumpUntil keeps passing until the client side reports connected or gives up, and only then
    // does the peer accept.
    ASSERT_TRUE(PumpUntil(Pass, [] { return GameSocket()->IsConnected(); }));
    ASSERT_TRUE(peer_.Accept());
  }

  bool PassUntil(const std::function<bool()>& done) { return PumpUntil(Pass, done); }

  ScriptedPeer peer_;
};

TEST_F(ConnectionTest, TwoMessagesInOneSegmentAreBothHandledInOrder) {
  Connect();
  // An established connection turns on the second timer.
  EXPECT_TRUE(Connection().SecondTimerEnabled);
  // Both messages come in one send: the dispatcher handles the first and goes on to the second
  // from the same bytes, leaving the queue empty.
  peer_.Send(Concat({kText, kFixed}));
  ASSERT_TRUE(PassUntil([] { return Seen().size() == 2; }));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"text:12:buenas", "fixed:1:-5"}));
  EXPECT_EQ(IncomingQueue().Length(), 0);
}

// The loop redraws its windows only after a poll that raised something.
TEST_F(ConnectionTest, APollTellsWhetherTheSocketRaisedAnEvent) {
  Connect();
  // With no data pending, the poll raises nothing.
  EXPECT_FALSE(PollSockets());
  peer_.Send(kText);
  bool raised = false;
  // Passes continue until a poll reports an event; the next poll, with nothing new, reports none.
  ASSERT_TRUE(PassUntil([&] { return (raised = PollSockets()); }));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"text:12:buenas"}));
  EXPECT_FALSE(PollSockets());
}

TEST_F(ConnectionTest, AMessageSplitOverTwoSegmentsIsHandledOnceWhole) {
  Connect();
  // Five bytes are not a whole message, so they wait in the incoming queue and nothing is handled
  // until the rest arrives.
  peer_.Send({kText.begin(), kText.begin() + 5});
  ASSERT_TRUE(PassUntil([] { return IncomingQueue().Length() == 5; }));
  EXPECT_TRUE(Seen().empty());
  peer_.Send({kText.begin() + 5, kText.end()});
  ASSERT_TRUE(PassUntil([] { return !Seen().empty(); }));
  EXPECT_EQ(Seen(), std::vector<std::string>{"text:12:buenas"});
  EXPECT_EQ(IncomingQueue().Length(), 0);
  // An incomplete message is not an error, so nothing is logged.
  EXPECT_EQ(SupportLog(), "");
}

TEST_F(ConnectionTest, AMessageLargerThanTheQueueIsNeverDropped) {
  Connect();
  // The text alone is larger than the queue, yet the message arrives whole and the message after
  // it is still handled.
  const std::string big(20000, 'x');
  peer_.Send(Concat({EncodeMessage(MsgProbeText{1, big}), kFixed}));
  ASSERT_TRUE(PassUntil([] { return Seen().size() == 2; }));
  EXPECT_EQ(Seen()[0], "text:1:" + big);
  EXPECT_EQ(Seen()[1], "fixed:1:-5");
}

// Where the stream cannot be cut any further, the connection ends: nothing after the
// broken message is read as messages.
TEST_F(ConnectionTest, AStreamThatCannotBeCutEndsTheConnectionCleanly) {
  const struct {
    const char* name;
    std::vector<uint8_t> broken;
    const char* logged;
  } cases[] = {
      {"id without a handler", {6, 0xAB, 0xCD}, "06 AB CD 07"},
      {"message that cannot be read whole", {20, 0xAB, 0xCD}, "Mensaje ilegible"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh fixture with a new peer and socket.
    TearDown();
    SetUp();
    // Id 20 gets a handler that reads the MsgProbeFixed layout, so its two trailing bytes cannot
    // be read as that message.
    RegisterHandler(20, [] { ReadMessage<MsgProbeFixed>(IncomingQueue()); });  // the layout of id 7
    Connect();
    Forms().Show(FormId::frmMain);
    // The broken bytes sit between two good messages: only the first is handled, the connection
    // closes, and the last is never read as a message.
    peer_.Send(Concat({kText, c.broken, kFixed}));
    ASSERT_TRUE(PassUntil([] { return GameSocket()->IsClosed(); }));
    EXPECT_TRUE(peer_.WaitForClientClose());
    EXPECT_EQ(Seen(), std::vector<std::string>{"text:12:buenas"});
    const std::string log = SupportLog();
    // Exactly one log line names the packet id, followed by either a hex dump that runs into the
    // next byte or the unreadable-message text.
    EXPECT_NE(log.find(" en paquete " + std::to_string(c.broken[0])), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(IncomingQueue().Length(), 0);
    // Ending the connection swaps frmMain for frmConnect.
    EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
    EXPECT_FALSE(Forms().IsVisible(FormId::frmMain));
  }
}

TEST_F(ConnectionTest, AFlushWhileConnectingKeepsTheMessageUntilTheSocketIsWritable) {
  OpenConnection();
  // Queued before the socket has connected, so the first flush leaves the message whole in the
  // queue and later passes send it once the socket is writable.
  ASSERT_TRUE(SendMessage(MsgProbeFixed{2, 300}));
  FlushOutgoingQueue();
  EXPECT_EQ(OutgoingQueue().Length(), static_cast<int32_t>(kFixed.size()));
  ASSERT_TRUE(PassUntil([] { return OutgoingQueue().Length() == 0; }));
  ASSERT_TRUE(peer_.Accept());
  ASSERT_TRUE(peer_.ReceiveAtLeast(kFixed.size()));
  EXPECT_EQ(peer_.Received(), EncodeMessage(MsgProbeFixed{2, 300}));
}

TEST_F(ConnectionTest, ANewConnectionStartsWithoutLeftovers) {
  Connect();
  peer_.Send({kText.begin(), kText.begin() + 4});  // half a message, never finished
  ASSERT_TRUE(PassUntil([] { return IncomingQueue().Length() == 4; }));
  ASSERT_TRUE(SendMessage(MsgProbeText{99, "viejo"}));  // queued, never flushed

  OpenConnection();  // the next account operation
  // The peer must receive only this message. A stale outgoing message, or the stale half message
  // in the incoming queue, would otherwise reach the peer or corrupt the next message read.
  ASSERT_TRUE(SendMessage(MsgProbeFixed{3, 7}));
  ASSERT_TRUE(PassUntil([] { return GameSocket()->IsConnected() && OutgoingQueue().Length() == 0; }));
  ASSERT_TRUE(peer_.Accept());
  ASSERT_TRUE(peer_.ReceiveAtLeast(kFixed.size()));
  EXPECT_EQ(peer_.Received(), EncodeMessage(MsgProbeFixed{3, 7}));
  peer_.Send(kFixed);
  ASSERT_TRUE(PassUntil([] { return !Seen().empty(); }));
  EXPECT_EQ(Seen(), std::vector<std::string>{"fixed:1:-5"});
}

// Stands in for the game session's reset, which lives above the net layer.
int& SessionEnds() {
  // A function-local static, so the captureless lambdas and the plain function pointer passed as
  // the reset hook can reach it.
  static int ends = 0;
  return ends;
}
void CountSessionEnd() { ++SessionEnds(); }

// One way a connection can end, with whether character creation was open at the time.
struct CloseCase {
  const char* name;
  bool creatingCharacter;
  bool reset;  // broken by a reset rather than closed
};

TEST_F(ConnectionTest, TheEndOfAConnectionClearsItsState) {
  const CloseCase cases[] = {
      {"closed by the server", false, false},
      {"closed during character creation", true, false},
      {"reset by the network", false, true},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Installed after SetUp, so this case counts only its own session end.
    SetGameSessionReset(CountSessionEnd);
    SessionEnds() = 0;
    Connect();
    ConnectionState& state = Connection();
    // State is filled with non-default values so each reset is visible afterwards.
    state.Connected = true;
    state.ServerEchoByte = 9;
    state.ServerEchoLongs = {1, 2, 3};
    state.LoginMode = kLoginCharacter;
    Forms().Show(FormId::frmMain);
    Forms().Show(FormId::FrmCuenta);
    // With character creation open, ending the connection leaves that form showing instead of
    // frmConnect.
    if (c.creatingCharacter) Forms().Show(FormId::frmCrearPersonaje);

    if (c.reset) {
      // AbortConnection breaks the link as a reset, while CloseConnection ends it in order; only
      // the reset raises a dialog.
      peer_.AbortConnection();
    } else {
      peer_.CloseConnection();
    }
    ASSERT_TRUE(PassUntil([] { return GameSocket()->IsClosed(); }));

    EXPECT_FALSE(state.Connected);
    EXPECT_FALSE(state.SecondTimerEnabled);
    EXPECT_EQ(state.ServerEchoByte, 0);
    EXPECT_EQ(state.ServerEchoLongs, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(state.LoginMode, kLoginCharacter);  // kept for the next account operation
    EXPECT_EQ(SessionEnds(), 1);  // the game session ends with its connection
    EXPECT_FALSE(Forms().IsVisible(FormId::frmMain));
    // frmMain is hidden but stays loaded, while FrmCuenta is unloaded.
    EXPECT_TRUE(Forms().IsLoaded(FormId::frmMain));
    EXPECT_FALSE(Forms().IsLoaded(FormId::FrmCuenta));
    EXPECT_EQ(Forms().IsVisible(FormId::frmConnect), !c.creatingCharacter);
    EXPECT_EQ(Forms().IsVisible(FormId::frmCrearPersonaje), c.creatingCharacter);
    // Only a broken connection tells the player why.
    EXPECT_EQ(Dialogs().Size(), c.reset ? 1u : 0u);
  }
}

// The end of a connection may be reached again from inside itself (a window's unload
// step, say) and its resets may fail; neither may keep a later connection from ending.
class EndOfConnectionTest : public NetFixture {};

// EndOfConnection must not run twice when its own reset hook calls it again, and it must still
// work after a hook has thrown.
TEST_F(EndOfConnectionTest, RunsOnceWhenReachedFromInsideAndAgainAfterAResetThrew) {
  struct Case {
    const char* name;
    void (*sessionReset)();
    bool throws;
  };
  const Case cases[] = {
      {"a reset that ends the connection again",
       [] {
         // Counts once, then ends the connection again from inside the hook; the inner call must
         // add no second count.
         CountSessionEnd();
         EndOfConnection();
       },
       false},
      {"a reset that throws", [] { throw std::runtime_error("reset failed"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionEnds() = 0;
    SetGameSessionReset(c.sessionReset);
    if (c.throws) {
      // The hook's exception passes out of EndOfConnection to the caller.
      EXPECT_THROW(EndOfConnection(), std::runtime_error);
    } else {
      EndOfConnection();
      EXPECT_EQ(SessionEnds(), 1);
    }

    // The next connection ends as any other.
    SetGameSessionReset(CountSessionEnd);
    SessionEnds() = 0;
    // A later end still resets the echo byte and swaps frmMain for frmConnect, so the earlier end
    // left nothing half done.
    Connection().ServerEchoByte = 9;
    Forms().Show(FormId::frmMain);
    EndOfConnection();
    EXPECT_EQ(SessionEnds(), 1);
    EXPECT_EQ(Connection().ServerEchoByte, 0);
    EXPECT_FALSE(Forms().IsVisible(FormId::frmMain));
    EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
  }
}

TEST_F(ConnectionTest, AFailedConnectShowsTheErrorAndTheConnectWindow) {
  // The peer is destroyed at the end of the block, leaving a port whose listener has just closed.
  uint16_t deadPort = 0;
  {
    ScriptedPeer gone;
    deadPort = gone.Port();
  }
  PointAt(deadPort);
  OpenConnection();
  // The failed connect surfaces as an Error dialog with the Information icon, and it leaves the
  // socket closed and the timer off.
  ASSERT_TRUE(PassUntil([] { return !Dialogs().Empty(); }));
  const MessageBoxRequest* box = Dialogs().TopMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title, "Error");
  EXPECT_EQ(box->icon, MsgBoxIcon::Information);
  EXPECT_FALSE(box->text.empty());
  EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
  EXPECT_FALSE(Connection().SecondTimerEnabled);
  EXPECT_TRUE(GameSocket()->IsClosed());
}

TEST_F(ConnectionTest, ConnectingAgainWhileConnectingAsksThePlayerToWait) {
  OpenConnection();
  // A second open while the first is still connecting shows the wait message instead of starting
  // over.
  OpenConnection();
  ASSERT_TRUE(PassUntil([] { return !Dialogs().Empty(); }));
  EXPECT_EQ(Dialogs().TopMessage()->text, "Por favor espere, intentando completar conexion.");
  EXPECT_EQ(Dialogs().TopMessage()->title, "Error");
  // The first attempt goes on.
  ASSERT_TRUE(PassUntil([] { return GameSocket()->IsConnected(); }));
}

TEST_F(ConnectionTest, TheStatusProbeShowsWhetherTheServerAnswers) {
  // Started again, this time with a probe socket, which reports the server's state when frmConnect
  // is shown.
  SocketStartup(MakePosixSocket(), MakePosixSocket());
  ServerStatus() = {};
  Forms().Show(FormId::frmConnect);
  ASSERT_TRUE(PassUntil([] { return !ServerStatus().caption.empty(); }));
  EXPECT_EQ(ServerStatus().caption, "Online");
  EXPECT_EQ(ServerStatus().color, RGB(0, 255, 0));

  uint16_t deadPort = 0;
  {
    ScriptedPeer gone;
    deadPort = gone.Port();
  }
  PointAt(deadPort);
  // Showing frmConnect again probes once more, now against the dead port.
  Forms().Show(FormId::frmConnect);
  ASSERT_TRUE(PassUntil([] { return ServerStatus().caption == "Offline"; }));
  EXPECT_EQ(ServerStatus().color, RGB(255, 0, 0));
  EXPECT_TRUE(Dialogs().Empty());  // the probe never bothers the player
}

}  // namespace
}  // namespace kal::test
