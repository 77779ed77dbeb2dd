#include "net/dispatch.h"

#include <gtest/gtest.h>

#include "net_fixture.h"

namespace kal::test {
namespace {

class DispatchTest : public NetFixture {
 protected:
  // Delivers bytes as the data-arrival event does.
  void Arrive(const std::vector<uint8_t>& bytes) {
    IncomingQueue().WriteBlock(bytes);
    HandleIncomingData();
  }
};

const std::vector<uint8_t> kText = EncodeMessage(MsgProbeText{-2, "hola ñandú"});
const std::vector<uint8_t> kFixed = EncodeMessage(MsgProbeFixed{4, 70000});

struct FramingCase {
  const char* name;
  std::vector<std::vector<uint8_t>> chunks;
  // After each chunk: what the handlers had seen, and how many bytes were left queued.
  std::vector<std::vector<std::string>> seen;
  std::vector<int32_t> left;
};

TEST_F(DispatchTest, CutsTheStreamIntoMessagesWhereverItIsSplit) {
  const std::vector<uint8_t> both = Concat({kText, kFixed});
  const auto head = [&](size_t n) { return std::vector<uint8_t>(both.begin(), both.begin() + n); };
  const auto tail = [&](size_t n) { return std::vector<uint8_t>(both.begin() + n, both.end()); };
  const std::string text = "text:-2:hola ñandú";
  const std::string fixed = "fixed:4:70000";
  const FramingCase cases[] = {
      {"two in one read", {both}, {{text, fixed}}, {0}},
      {"split inside the prefix", {head(2), tail(2)}, {{}, {text, fixed}}, {2, 0}},
      {"split inside the text", {head(7), tail(7)}, {{}, {text, fixed}}, {7, 0}},
      {"read ends in the second",
       {head(kText.size() + 2), tail(kText.size() + 2)},
       {{text}, {text, fixed}},
       {2, 0}},
      {"one byte at a time", {}, {}, {}},
  };
  for (const FramingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.chunks.empty()) {
      for (size_t i = 0; i < both.size(); ++i) Arrive({both[i]});
      EXPECT_EQ(Seen(), (std::vector<std::string>{text, fixed}));
      EXPECT_EQ(IncomingQueue().Length(), 0);
    }
    for (size_t i = 0; i < c.chunks.size(); ++i) {
      Arrive(c.chunks[i]);
      EXPECT_EQ(Seen(), c.seen[i]) << "after chunk " << i;
      EXPECT_EQ(IncomingQueue().Length(), c.left[i]) << "after chunk " << i;
    }
    // Waiting for the rest of a message is normal: nothing is logged.
    EXPECT_EQ(SupportLog(), "");
  }
}

TEST_F(DispatchTest, UnknownIdLogsTheHeadOfTheStreamAndEndsTheConnection) {
  int ended = 0;
  SetUnknownMessageAction([&] { ++ended; });
  std::vector<uint8_t> stream = Concat({kText, {6}});
  for (int i = 1; i <= 40; ++i) stream.push_back(static_cast<uint8_t>(i));
  stream.insert(stream.end(), kFixed.begin(), kFixed.end());
  Arrive(stream);

  EXPECT_EQ(Seen(), (std::vector<std::string>{"text:-2:hola ñandú"}));
  EXPECT_EQ(ended, 1);
  const std::string log = SupportLog();
  EXPECT_NE(log.find("Error en HandleIncomingData. N"), std::string::npos) << log;
  EXPECT_NE(log.find(" en paquete 6"), std::string::npos) << log;
  // The first 32 bytes from the unknown id on, and not one more.
  EXPECT_NE(log.find("06 01 02 03"), std::string::npos) << log;
  EXPECT_NE(log.find("1E 1F"), std::string::npos) << log;
  EXPECT_EQ(log.find("1E 1F 20"), std::string::npos) << log;
}

TEST_F(DispatchTest, AFailingMessageIsLoggedAndTheNextOneStillHandled) {
  const struct {
    const char* name;
    std::vector<uint8_t> bad;
    const char* logged;
  } cases[] = {
      {"count out of range", {MsgProbeList::kId, 9}, "en paquete 9"},
      {"layout does not match the id", {20}, "en paquete 20"},
      {"handler fails after reading", {21}, "fallo al actuar"},
      {"handler reads nothing", {22}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    RegisterHandler(20, [] {
      ReadMessage<MsgProbeFixed>(IncomingQueue());  // the wrong layout for id 20
    });
    RegisterHandler(21, [] {
      IncomingQueue().ReadByte();
      throw std::runtime_error("fallo al actuar");
    });
    RegisterHandler(22, [] {});  // consumes nothing: must not stall dispatch
    Arrive(Concat({c.bad, kFixed}));
    EXPECT_EQ(Seen(), std::vector<std::string>{"fixed:4:70000"});
    EXPECT_EQ(IncomingQueue().Length(), 0);
    if (c.logged) {
      EXPECT_NE(SupportLog().find(c.logged), std::string::npos) << SupportLog();
    }
  }
}

TEST_F(DispatchTest, BytesArrivingDuringAHandlerWaitForItToFinish) {
  static const std::vector<uint8_t> late = kFixed;
  RegisterHandler(30, [] {
    IncomingQueue().ReadByte();
    IncomingQueue().WriteBlock(late);
    HandleIncomingData();  // as a nested data-arrival event would
    Seen().push_back("outer done");
  });
  Arrive({30});
  EXPECT_EQ(Seen(), (std::vector<std::string>{"outer done", "fixed:4:70000"}));
  EXPECT_EQ(IncomingQueue().Length(), 0);
}

}  // namespace
}  // namespace kal::test
