#pragma once
// The client's connection and account windows against a scripted peer that can misbehave:
// logging in, entering the game, pushing bytes while the client keeps passing, and the
// checks every fault ends with (still playing, or back at the connect window with nothing
// of the broken connection left, ready to log in again at once). `Base` gives the client's
// main-loop pass as static `Pass()` and `PassUntil(done)`, headless or with the windows.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "account/account_actions.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/session_state.h"
#include "core/views/account_windows.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "net/messages/server_catalogue.h"
#include "net/messages/server_session.h"
#include "net/messages/server_world.h"
#include "net/queues.h"
#include "net/wire.h"
#include "platform/os/socket_errors.h"
#include "support/extreme_fill.h"
#include "support/scripted_peer.h"

namespace kal::test {

// How long the stalls of the fault tests last: short by default, KALVORIA_FAULT_STALL_MS
// for a run that waits as long as a real stall (scripts/faults).
inline int FaultStallMs() {
  const char* text = std::getenv("KALVORIA_FAULT_STALL_MS");
  const int ms = text ? std::atoi(text) : 0;
  return ms > 0 ? ms : 300;
}

// The login message the connect window sends for juan / clave.
inline std::vector<uint8_t> PeerLoginMessage() {
  std::vector<uint8_t> bytes = {123, 0, 5, 6};
  for (std::string_view text : {"Login$Account", "juan", "clave"}) {
    bytes.push_back(static_cast<uint8_t>(text.size() & 0xFF));
    bytes.push_back(static_cast<uint8_t>(text.size() >> 8));
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  return bytes;
}

// A loopback port where nothing listens: bound, so that no one else takes it, never listening.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  uint16_t Port() const { return port_; }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

template <class Base>
class PeerSessionTest : public Base {
 protected:
  using Bytes = std::vector<uint8_t>;

  void SetUp() override {
    Base::SetUp();
    UsePort(peer_.Port());
  }
  void TearDown() override {
    Base::TearDown();
    unsetenv("KALVORIA_SERVER_PORT");
  }

  static void UsePort(uint16_t port) { setenv("KALVORIA_SERVER_PORT", std::to_string(port).c_str(), 1); }
  static bool Playing() { return Forms().IsVisible(FormId::frmMain) && Connection().Connected; }

  // The connect window's login as juan / clave, without waiting for the connection.
  static void StartLogin() {
    Forms().Show(FormId::frmConnect);
    ConnectWindow().txtNombre = "juan";
    ConnectWindow().txtPasswd = "clave";
    ConnectLogin();
  }
  // The login taken by the peer; the new connection carries the login message and nothing else.
  void LogIn() {
    StartLogin();
    ASSERT_TRUE(Base::PassUntil([] { return GameSocket()->IsConnected(); }));
    ASSERT_TRUE(peer_.Accept());
    ExpectOnlyTheLogin();
  }
  void ExpectOnlyTheLogin() {
    const Bytes login = PeerLoginMessage();
    ASSERT_TRUE(Base::PassUntil([&] { return peer_.Received().size() >= login.size(); }));
    EXPECT_EQ(peer_.Received(), login);
  }
  void EnterGame() {
    LogIn();
    peer_.Send(EncodeMessage(MsgGameStart{0}));
    ASSERT_TRUE(Base::PassUntil(Playing));
  }

  // Sends everything while the client keeps passing; false when the client ended the
  // connection before all of it went.
  bool SendWhilePassing(const Bytes& bytes) {
    size_t sent = 0;
    EXPECT_TRUE(Base::PassUntil([&] {
      if (GameSocket()->IsClosed()) return true;
      sent += peer_.SendSome(bytes.data() + sent, bytes.size() - sent);
      return sent == bytes.size();
    }));
    return sent == bytes.size() && !GameSocket()->IsClosed();
  }

  // The player's position, set as the server would after whatever was sent before it: once
  // the client shows it, everything before it was handled.
  Bytes Probe() {
    probeX_ = static_cast<uint8_t>(10 + probes_++ % 80);
    return EncodeMessage(MsgPositionSync{probeX_, 50});
  }
  bool ProbeArrived() const { return Session().UserPosition.X == probeX_; }
  // The stream is still cut into messages and handled.
  void ExpectStillPlaying() {
    ASSERT_TRUE(Playing());
    peer_.Send(Probe());
    EXPECT_TRUE(Base::PassUntil([this] { return ProbeArrived(); }));
    EXPECT_TRUE(Playing());
  }

  // Every server message with fields, alone, in game, with every field at its highest and
  // then at its lowest, each followed by a probe. `draw` runs once the client has handled it
  // (or ended the connection) with whatever it opened still open, and again once only the
  // game window is left. A message that ends the connection must leave the client back at
  // the connect window, ready for the next login; the client plays on after every one.
  // Returns the names ("62 lowest") of the messages that ended the connection.
  template <class Draw>
  std::set<std::string> PlayEveryMessageAtItsExtremes(const Draw& draw) {
    std::set<std::string> ended;
    ForEachMessage(ServerMessagesWithFields{}, [&]<class M>() {
      for (Extreme extreme : {Extreme::Highest, Extreme::Lowest}) {
        const std::string name = std::to_string(M::kId) + (extreme == Extreme::Highest ? " highest" : " lowest");
        SCOPED_TRACE(name);
        Bytes bytes = ExtremeMessage<M>(extreme);
        const Bytes probe = Probe();
        bytes.insert(bytes.end(), probe.begin(), probe.end());
        SendWhilePassing(bytes);
        EXPECT_TRUE(Base::PassUntil([&] { return ProbeArrived() || GameSocket()->IsClosed(); }));
        draw();
        while (Dialogs().TopMessage()) Dialogs().Answer(MsgBoxResult::OK);
        while (Dialogs().TopInput()) Dialogs().AnswerInput("");
        if (!Playing()) {
          ended.insert(name);
          ASSERT_TRUE(Base::PassUntil([] { return GameSocket()->IsClosed(); }));
          ExpectBackAtConnectWindow();
          EnterGame();
        }
        ExpectStillPlaying();
        Forms().UnloadAllExcept({FormId::frmMain});
        draw();
      }
    });
    return ended;
  }

  // Back at the connect window with nothing of the connection or its session left over.
  static void ExpectBackAtConnectWindow() {
    EXPECT_TRUE(Forms().IsVisible(FormId::frmConnect));
    EXPECT_FALSE(Forms().IsVisible(FormId::frmMain));
    for (FormId form : Forms().LoadedForms())
      EXPECT_TRUE(form == FormId::frmConnect || form == FormId::frmMain) << FormName(form);
    EXPECT_FALSE(Connection().Connected);
    EXPECT_FALSE(Connection().SecondTimerEnabled);
    EXPECT_FALSE(Session().LoggedIn);
    EXPECT_TRUE(GameSocket()->IsClosed());
    EXPECT_EQ(IncomingQueue().Length(), 0);
    EXPECT_EQ(OutgoingQueue().Length(), 0);
  }
  // Every message box answered as the player would, then the next login at once.
  void ExpectCanLogInAgain() {
    while (Dialogs().TopMessage()) Dialogs().Answer(MsgBoxResult::OK);
    UsePort(peer_.Port());
    EnterGame();
    ExpectStillPlaying();
  }
  // The one box the socket's error event shows, for one of the given errors.
  static void ExpectErrorBox(std::initializer_list<int> errors) {
    const MessageBoxRequest* box = Dialogs().TopMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title, "Error");
    EXPECT_EQ(box->icon, MsgBoxIcon::Information);
    std::vector<std::string> expected;
    for (int e : errors) expected.push_back(SocketErrorFromErrno(e).description);
    EXPECT_NE(std::find(expected.begin(), expected.end(), box->text), expected.end()) << box->text;
    EXPECT_EQ(Dialogs().Size(), 1u);
  }

  ScriptedPeer peer_;
  int probes_ = 0;
  uint8_t probeX_ = 0;
};

}  // namespace kal::test
