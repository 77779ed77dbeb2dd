#include <gtest/gtest.h>

#include <string>

#include "core/session_state.h"
#include "protocol/outgoing_capture.h"
#include "protocol/ping_writer.h"
#include "protocol/statistics_request.h"
#include "support/fake_clock.h"

namespace kal {
namespace {

using test::Bytes;
using test::Captured;

class PingAndStatistics : public ::testing::Test {
 protected:
  void SetUp() override { ResetSessionState(); }
  void TearDown() override {
    CancelStatisticsRequest();
    ResetSessionState();
  }
};

TEST_F(PingAndStatistics, OnePingAtATime) {
  test::FakeClock clock(5000);
  EXPECT_EQ(Captured([] {
              WritePing();
              WritePing();
            }),
            Bytes{147});
  EXPECT_EQ(Session().PingSentAt, 5000u);
  Session().PingSentAt = 0;  // the reply arrived
  EXPECT_EQ(Captured(WritePing), Bytes{147});
}

TEST_F(PingAndStatistics, APingSentAtTickZeroStillCountsAsOutstanding) {
  test::FakeClock clock(0);
  WritePing();
  EXPECT_EQ(Captured(WritePing), Bytes{});
}

TEST_F(PingAndStatistics, TheSequenceWaitsForItsRepliesWithoutLooping) {
  std::string steps;
  EXPECT_EQ(Captured([&] {
              RequestStatistics([&] { steps += "skills;"; }, [&] { steps += "all;"; });
            }),
            Bytes{10});
  // A reply other than the skills does not move the first step on.
  Session().FameReceived = true;
  EXPECT_EQ(Captured(StatisticsReplyArrived), Bytes{});
  EXPECT_EQ(steps, "");

  Session().SkillsReceived = true;
  EXPECT_EQ(Captured(StatisticsReplyArrived), (Bytes{25, 10, 6, 5}));
  EXPECT_EQ(steps, "skills;");
  EXPECT_FALSE(Session().FameReceived);  // cleared before the second requests

  Session().SkillsReceived = true;
  StatisticsReplyArrived();
  Session().AttributesReceived = true;
  StatisticsReplyArrived();
  EXPECT_EQ(steps, "skills;");
  Session().FameReceived = true;
  StatisticsReplyArrived();
  EXPECT_EQ(steps, "skills;all;");
  EXPECT_FALSE(StatisticsRequestPending());
  EXPECT_FALSE(Session().SkillsReceived || Session().AttributesReceived || Session().FameReceived);

  StatisticsReplyArrived();  // a late reply does nothing
  EXPECT_EQ(steps, "skills;all;");
}

TEST_F(PingAndStatistics, PingAndRequestsLeaveAtOnce) {
  EXPECT_TRUE(test::Flushed(WritePing));
  EXPECT_TRUE(test::Flushed([] { RequestStatistics(nullptr, nullptr); }));
}

// A server that never answers holds neither wait longer than five seconds; a wait that is
// answered in time is not cut short by the check.
TEST_F(PingAndStatistics, EachWaitGoesOnAfterFiveSeconds) {
  test::FakeClock clock(1000);
  std::string steps;
  RequestStatistics([&] { steps += "skills;"; }, [&] { steps += "all;"; });
  clock.Advance(kStatisticsWaitMs - 1);
  EXPECT_EQ(Captured(CheckStatisticsTimeout), Bytes{});
  clock.Advance(1);
  EXPECT_EQ(Captured(CheckStatisticsTimeout), (Bytes{25, 10, 6, 5}));
  EXPECT_EQ(steps, "skills;");
  Session().SkillsReceived = Session().AttributesReceived = true;  // fame never comes
  StatisticsReplyArrived();
  clock.Advance(kStatisticsWaitMs - 1);
  CheckStatisticsTimeout();
  EXPECT_EQ(steps, "skills;");
  clock.Advance(1);
  CheckStatisticsTimeout();
  EXPECT_EQ(steps, "skills;all;");
  EXPECT_FALSE(StatisticsRequestPending());
  EXPECT_FALSE(Session().SkillsReceived || Session().AttributesReceived);
}

// The end of a game session cancels the sequence (its reset is tested with the handlers).
TEST_F(PingAndStatistics, ACancelledSequenceIgnoresLateReplies) {
  bool called = false;
  RequestStatistics([&] { called = true; }, [&] { called = true; });
  CancelStatisticsRequest();
  Session().SkillsReceived = true;
  EXPECT_EQ(Captured(StatisticsReplyArrived), Bytes{});
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace kal
