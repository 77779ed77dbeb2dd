/*
 * Checks how HandleIncomingData cuts the incoming byte queue into messages, and what it does when
 * a message cannot be handled. DispatchTest's Arrive queues a chunk and then dispatches, as a
 * data-arrival event would. The handlers NetFixture registers append what they read to Seen().
 * Each test compares Seen(), the bytes still queued, the support log and how often the stream-lost
 * action ran. Tests with several cases call SetUp() again for each case, since one fixture
 * instance runs them all.
 */
#include "net/dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "net_fixture.h"

namespace kal::test {
namespace {

class DispatchTest : public NetFixture {
 protected:
  // Delivers bytes as the data-arrival event does.
  void Arrive(const std::vector<uint8_t>& bytes) {
    // The chunk is queued before dispatch runs, so it joins any partial message held from earlier
    // arrivals.
    IncomingQueue().WriteBlock(bytes);
    HandleIncomingData();
  }
};

// The id, two bytes of Number and the text's two-byte count come first, so a cut at 7 falls two
// bytes into the text.
const std::vector<uint8_t> kText = EncodeMessage(MsgProbeText{-2, "hola ñandú"});
// Six bytes: the id, Kind, then the four-byte Value.
const std::vector<uint8_t> kFixed = EncodeMessage(MsgProbeFixed{4, 70000});

struct FramingCase {
  const char* name;
  std::vector<std::vector<uint8_t>> chunks;
  // After each chunk: what the handlers had seen, and how many bytes were left queued.
  std::vector<std::vector<std::string>> seen;
  // A partial message stays queued whole: none of its bytes are taken until the rest arrives.
  std::vector<int32_t> left;
};

TEST_F(DispatchTest, CutsTheStreamIntoMessagesWhereverItIsSplit) {
  const std::vector<uint8_t> both = Concat({kText, kFixed});
  // head and tail cut the pair at byte n, and each case's chunks rejoin to the full stream.
  const auto head = [&](size_t n) { return std::vector<uint8_t>(both.begin(), both.begin() + n); };
  const auto tail = [&](size_t n) { return std::vector<uint8_t>(both.begin() + n, both.end()); };
  const std::string text = "text:-2:hola ñandú";
  const std::string fixed = "fixed:4:70000";
  // A cut at 2 leaves the id and one byte of Number. At kText.size()+2 the first message is whole,
  // while kFixed's id and Kind wait, so 2 bytes stay queued.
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
    // The case with no chunks stands for feeding one byte at a time; its chunk loop below then
    // runs zero times.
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
  SetStreamLostAction([&] { ++ended; });
  // Id 6 has no handler; forty counting bytes 01 to 28 hex follow it, then kFixed. kText before it
  // is handled, but nothing after the bad id is, kFixed included.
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
  // 0x20 would be the 33rd byte counted from the id, so its absence shows the dump stops at 32.
  EXPECT_EQ(log.find("1E 1F 20"), std::string::npos) << log;
}

// Items of MsgProbeList: its count, then that many Integers.
std::vector<uint8_t> ProbeList(uint8_t count) {
  // Entry i is the two bytes i, 0, so a count of 9 makes 2 + 18 = 20 bytes.
  std::vector<uint8_t> bytes = {MsgProbeList::kId, count};
  for (int i = 1; i <= count; ++i) bytes.insert(bytes.end(), {static_cast<uint8_t>(i), 0});
  return bytes;
}

TEST_F(DispatchTest, AListOverItsLimitIsReadWholeAndKeepsOnlyTheLimit) {
  int ended = 0;
  SetStreamLostAction([&] { ++ended; });
  // 4 is at the limit; 5, 9 and 255 are over it, 255 being the most a one-byte count holds. Every
  // entry must still be consumed so that kFixed right after is found.
  for (uint8_t count : {4, 5, 9, 255}) {
    SCOPED_TRACE(static_cast<int>(count));
    Seen().clear();
    Arrive(Concat({ProbeList(count), kFixed}));
    EXPECT_EQ(Seen(), (std::vector<std::string>{"list:4", "fixed:4:70000"}));
    EXPECT_EQ(IncomingQueue().Length(), 0);
  }
  // Split anywhere, an over-limit list still waits for its last entry.
  Seen().clear();
  const std::vector<uint8_t> stream = Concat({ProbeList(9), kFixed});
  // Byte 15 falls among the nine entries of the 20-byte list.
  Arrive(std::vector<uint8_t>(stream.begin(), stream.begin() + 15));
  EXPECT_EQ(Seen(), std::vector<std::string>{});
  Arrive(std::vector<uint8_t>(stream.begin() + 15, stream.end()));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"list:4", "fixed:4:70000"}));
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(SupportLog(), "");
}

TEST_F(DispatchTest, AMessageThatFailsAfterItWasReadIsLoggedAndTheNextOneHandled) {
  int ended = 0;
  SetStreamLostAction([&] { ++ended; });
  // Id 21's layout is empty, so the read consumes the id alone. The throw after it leaves the
  // queue at kFixed's first byte, and dispatch can log and go on.
  RegisterHandler(21, [] {
    ReadMessage<MsgProbeEmpty>(IncomingQueue());
    throw std::runtime_error("fallo al actuar");
  });
  Arrive(Concat({{21}, kFixed}));
  EXPECT_EQ(Seen(), std::vector<std::string>{"fixed:4:70000"});
  EXPECT_EQ(IncomingQueue().Length(), 0);
  EXPECT_NE(SupportLog().find("fallo al actuar en paquete 21"), std::string::npos) << SupportLog();
  EXPECT_EQ(ended, 0);
}

// A message whose end cannot be known: dispatch must not guess where the next one starts.
TEST_F(DispatchTest, AMessageThatCannotBeReadWholeEndsTheConnectionWithOneLogLine) {
  const struct {
    const char* name;
    std::vector<uint8_t> bad;
    const char* logged;
  } cases[] = {
      {"layout does not match the id", {20, 7, 7, 7, 7, 7}, "Identificador inesperado"},
      {"handler fails before reading", {22, 7, 7, 7, 7, 7}, "sin leer"},
      {"handler reads nothing", {23, 7, 7, 7, 7, 7}, "no se ley"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    int ended = 0;
    SetStreamLostAction([&] { ++ended; });
    // Id 20 is read as MsgProbeFixed, whose id differs; id 22 throws with nothing read; id 23
    // returns having read nothing. Had dispatch skipped only the id byte, the next 7 would be
    // taken as a MsgProbeFixed id.
    RegisterHandler(20, [] { ReadMessage<MsgProbeFixed>(IncomingQueue()); });  // the layout of id 7
    RegisterHandler(22, [] { throw std::runtime_error("sin leer"); });
    RegisterHandler(23, [] {});
    Arrive(Concat({c.bad, kFixed}));
    EXPECT_EQ(Seen(), std::vector<std::string>{}) << "nothing read from inside the message";
    EXPECT_EQ(ended, 1);
    const std::string log = SupportLog();
    // Exactly one line: the failure is logged once, not again for the bytes after it.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_NE(log.find(" en paquete " + std::to_string(c.bad[0])), std::string::npos) << log;
  }
}

TEST_F(DispatchTest, BytesArrivingDuringAHandlerWaitForItToFinish) {
  // Static, so the captureless handler can reach it.
  static const std::vector<uint8_t> late = kFixed;
  RegisterHandler(30, [] {
    // Consumes the id 30, the whole of this message.
    IncomingQueue().ReadByte();
    IncomingQueue().WriteBlock(late);
    HandleIncomingData();  // as a nested data-arrival event would
    Seen().push_back("outer done");
  });
  Arrive({30});
  // The nested call handles nothing while the outer handler runs; kFixed is handled only once that
  // handler has finished.
  EXPECT_EQ(Seen(), (std::vector<std::string>{"outer done", "fixed:4:70000"}));
  EXPECT_EQ(IncomingQueue().Length(), 0);
}

}  // namespace
}  // namespace kal::test
