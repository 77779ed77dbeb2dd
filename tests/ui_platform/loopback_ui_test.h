#pragma once
// A headless UI test whose client talks to a scripted peer over loopback TCP: the server
// address points at the peer, one pass is one main-loop pass, and `SentBy` tells exactly
// what an action made the client send.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "net/connection_open.h"
#include "net/connection_send.h"
#include "net/connection_socket.h"
#include "net/queues.h"
#include "platform/os/posix_socket.h"
#include "support/scripted_peer.h"
#include "ui_platform/headless_ui.h"

namespace kal::test {

class LoopbackUiTest : public HeadlessUiTest {
 protected:
  using Bytes = std::vector<uint8_t>;

  void SetUp() override {
    HeadlessUiTest::SetUp();
    setenv("KALVORIA_SERVER_HOST", "127.0.0.1", 1);
    setenv("KALVORIA_SERVER_PORT", std::to_string(peer_.Port()).c_str(), 1);
    SocketStartup(MakePosixSocket(), nullptr);  // no probe: it would take the peer's connection
  }
  void TearDown() override {
    HeadlessUiTest::TearDown();
    SocketShutdown();
    ResetQueues();
    unsetenv("KALVORIA_SERVER_HOST");
    unsetenv("KALVORIA_SERVER_PORT");
  }

  // One main-loop pass: sockets, the outgoing queue, the windows.
  static void Pass() {
    PollSockets();
    FlushOutgoingQueue();
    ProcessWindowEvents(false);
  }

  // Opens the game connection and lets the peer take it.
  void ConnectToPeer() {
    OpenConnection();
    ASSERT_TRUE(PumpUntil(Pass, [] { return GameSocket()->IsConnected(); }));
    ASSERT_TRUE(peer_.Accept());
  }

  // Everything the peer receives after `action`; `marker`, queued last, closes the batch.
  Bytes SentBy(const std::function<void()>& action, const Bytes& marker) {
    const size_t before = peer_.Received().size();
    action();
    Frames(1);
    OutgoingQueue().WriteBlock(marker);
    EXPECT_TRUE(PumpUntil(Pass, [&] {
      const Bytes& got = peer_.Received();
      return got.size() >= before + marker.size() &&
             Bytes(got.end() - static_cast<long>(marker.size()), got.end()) == marker;
    }));
    const Bytes& got = peer_.Received();
    if (got.size() < before + marker.size()) return {};
    return Bytes(got.begin() + static_cast<long>(before), got.end() - static_cast<long>(marker.size()));
  }

  ScriptedPeer peer_;
};

}  // namespace kal::test
