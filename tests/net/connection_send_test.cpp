// Flushing against a socket whose answers the test decides.
#include "net/connection_send.h"

#include <gtest/gtest.h>

#include <memory>

#include "net/connection_socket.h"
#include "net/outgoing.h"
#include "net_fixture.h"

namespace kal::test {
namespace {

// A socket whose phase, writability and per-write limit the test sets directly. Write records what
// it takes, so the test can compare the bytes sent.
class ScriptedSocket final : public IGameSocket {
 public:
  enum class Phase { Closed, Connecting, Connected };
  Phase phase = Phase::Connected;
  bool writable = true;
  int32_t accepts = 1 << 30;  // bytes the next write takes
  std::vector<uint8_t> written;

  void SetHost(std::string) override {}
  void SetPort(uint16_t) override {}
  void Connect() override { phase = Phase::Connecting; }
  bool IsConnected() const override { return phase == Phase::Connected; }
  bool IsWritable() override { return phase == Phase::Connected && writable; }
  bool IsClosed() const override { return phase == Phase::Closed; }
  int32_t Read(uint8_t*, int32_t) override { return 0; }
  int32_t Write(const uint8_t* bytes, int32_t length) override {
    const int32_t n = std::min(length, accepts);
    written.insert(written.end(), bytes, bytes + n);
    return n;
  }
  void Disconnect() override { phase = Phase::Closed; }
  void Reset() override { phase = Phase::Closed; }
  void Poll() override {}
};

class ConnectionSendTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    auto socket = std::make_unique<ScriptedSocket>();
    socket_ = socket.get();
    // SocketStartup takes ownership, so socket_ keeps a raw pointer for steering the socket; no
    // probe socket is given.
    SocketStartup(std::move(socket), nullptr);
  }
  void TearDown() override {
    SocketShutdown();
    NetFixture::TearDown();
  }
  ScriptedSocket* socket_ = nullptr;
};

const std::vector<uint8_t> kFirst = EncodeMessage(MsgProbeText{1, "primero"});
const std::vector<uint8_t> kSecond = EncodeMessage(MsgProbeFixed{2, 2});

TEST_F(ConnectionSendTest, TheRestOfAShortWriteLeavesAheadOfLaterMessages) {
  // The first flush takes only 4 bytes. The rest must go out ahead of the second message, so the
  // peer ends up with the two encodings concatenated.
  socket_->accepts = 4;
  SendMessage(MsgProbeText{1, "primero"});
  FlushOutgoingQueue();
  EXPECT_EQ(socket_->written, std::vector<uint8_t>(kFirst.begin(), kFirst.begin() + 4));
  SendMessage(MsgProbeFixed{2, 2});
  socket_->accepts = 1 << 30;
  FlushOutgoingQueue();
  EXPECT_EQ(socket_->written, Concat({kFirst, kSecond}));
  EXPECT_EQ(OutgoingQueue().Length(), 0);
}

TEST_F(ConnectionSendTest, WhatTheSocketCannotTakeNowStaysQueued) {
  using Phase = ScriptedSocket::Phase;
  const struct {
    const char* name;
    Phase phase;
    bool writable;
    int32_t accepts;
    size_t written;
    size_t queued;
  } cases[] = {
      {"still connecting", Phase::Connecting, false, 1 << 30, 0, kFirst.size()},
      {"buffer full", Phase::Connected, false, 1 << 30, 0, kFirst.size()},
      {"takes nothing", Phase::Connected, true, 0, 0, kFirst.size()},
      {"takes a part", Phase::Connected, true, 5, 5, kFirst.size() - 5},
      {"takes everything", Phase::Connected, true, 1 << 30, kFirst.size(), 0},
      {"no connection at all: dropped", Phase::Closed, false, 1 << 30, 0, 0},
  };
  // Each case starts from an empty queue and write log. Only a closed socket drops the message; a
  // connecting, full or partly accepting socket keeps whatever it did not take.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OutgoingQueue().Clear();
    socket_->written.clear();
    socket_->phase = c.phase;
    socket_->writable = c.writable;
    socket_->accepts = c.accepts;
    SendMessage(MsgProbeText{1, "primero"});
    FlushOutgoingQueue();
    EXPECT_EQ(socket_->written.size(), c.written);
    EXPECT_EQ(static_cast<size_t>(OutgoingQueue().Length()), c.queued);
  }
}

TEST_F(ConnectionSendTest, AMessageIsQueuedWholeOrNotAtAll) {
  // A 20-byte queue holds one 12-byte message but not two.
  OutgoingQueue().SetCapacity(20);
  EXPECT_TRUE(SendMessage(MsgProbeText{1, "primero"}));  // 12 bytes
  const int32_t before = OutgoingQueue().Length();
  EXPECT_FALSE(SendMessage(MsgProbeText{2, "segundo"}));  // 12 more: does not fit
  EXPECT_EQ(OutgoingQueue().Length(), before);
  EXPECT_NE(SupportLog().find("en paquete 3"), std::string::npos) << SupportLog();
  EXPECT_EQ(SupportLog().find("segundo"), std::string::npos);  // never the payload
  // Text longer than a counted string allows is refused without queuing any part of it.
  EXPECT_FALSE(SendMessage(MsgProbeText{3, std::string(40000, 'x')}));  // text too long
  EXPECT_EQ(OutgoingQueue().Length(), before);
  // The capacity is restored so later tests get the default queue.
  OutgoingQueue().SetCapacity(clsByteQueue::kDefaultCapacity);
}

}  // namespace
}  // namespace kal::test
