/*
 * Tests the animation stepping of graphic instances: SetGrhIndex decides whether an instance
 * starts running, AdvanceGrh moves its frame counter by elapsed milliseconds, and CurrentFrameGrh
 * turns the counter into the graphic of a frame. The fixture fills a 20-slot table with four 32 x
 * 32 stills, 1 to 4, and two animations over them: 10 with speed 400 and 11 with speed 0.
 */
#include <gtest/gtest.h>

#include "engine/grh_animation.h"
#include "engine_test_support.h"

namespace kal {
namespace {

class GrhAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetGrhData(20);
    for (int i = 1; i <= 4; ++i) test::DefineStill(i, 1, 32, 32);
    // Speed works as the milliseconds of one whole cycle, as the 100 ms test below shows: 400 over
    // four frames gives one frame each 100 ms.
    test::DefineAnimation(10, {1, 2, 3, 4}, 400);
    test::DefineAnimation(11, {1, 2, 3, 4}, 0);
  }
};

TEST_F(GrhAnimation, SetGrhIndexStartModes) {
  struct Case {
    int32_t grh;
    int mode;
    uint8_t started;
    int16_t loops;
  };
  // Stills never start in any mode. Animation 10 starts with Loops -1 in modes 1 and 2 but not in
  // mode 0, and every case resets the counter from 3 to 1.
  const Case cases[] = {
      {1, 1, 0, 0},  {1, 2, 0, 0},  {1, 0, 0, 0},
      {10, 0, 0, 0}, {10, 1, 1, -1}, {10, 2, 1, -1},
  };
  for (const Case& c : cases) {
    GrhInstance g;
    g.FrameCounter = 3;
    SetGrhIndex(g, c.grh, c.mode);
    EXPECT_EQ(g.Started, c.started) << c.grh << "/" << c.mode;
    EXPECT_EQ(g.Loops, c.loops) << c.grh << "/" << c.mode;
    EXPECT_EQ(g.FrameCounter, 1.0f);
  }
  // Index 0 replaces only GrhIndex: the counter, the started flag and the loop count keep their
  // values.
  GrhInstance keep{5, 2.5f, 7, 1, 3};
  SetGrhIndex(keep, 0, 2);
  EXPECT_EQ(keep.GrhIndex, 0);
  EXPECT_EQ(keep.FrameCounter, 2.5f);
  EXPECT_EQ(keep.Started, 1);
  EXPECT_EQ(keep.Loops, 3);
}

TEST_F(GrhAnimation, FourFramesAt400MsAdvanceEvery100Ms) {
  GrhInstance g;
  SetGrhIndex(g, 10, 2);
  const GrhInfo& info = *GrhData().Find(10);
  std::vector<int32_t> shown;
  for (int step = 0; step < 4; ++step) {
    shown.push_back(CurrentFrameGrh(g, info));
    AdvanceGrh(g, info, 100, FrameWrap::Continue);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(GrhAnimation, LoopsCountExtraCyclesThenStandStill) {
  const GrhInfo& info = *GrhData().Find(10);
  for (int16_t loops : {0, 2}) {
    GrhInstance g;
    SetGrhIndex(g, 10, 2);
    g.Loops = loops;
    int wraps = 0;
    // The cap of 100 steps keeps the loop finite if Started never clears.
    for (int step = 0; step < 100 && g.Started; ++step) {
      const float before = g.FrameCounter;
      AdvanceGrh(g, info, 100, FrameWrap::Continue);
      // A counter that drops has wrapped from the last frame back to the start.
      if (g.FrameCounter < before) ++wraps;
    }
    // Loops counts cycles after the first: 0 stops after one wrap, 2 after three.
    EXPECT_EQ(wraps, loops + 1);
    EXPECT_EQ(g.Started, 0);
    const float stood = g.FrameCounter;
    AdvanceGrh(g, info, 100, FrameWrap::Continue);
    EXPECT_EQ(g.FrameCounter, stood);
  }
}

TEST_F(GrhAnimation, StillsAndZeroSpeedsNeverAdvance) {
  GrhInstance still;
  SetGrhIndex(still, 1, 1);
  still.Started = 1;  // forced on, as an attack swing does
  AdvanceGrh(still, *GrhData().Find(1), 1000, FrameWrap::Continue);
  EXPECT_EQ(still.FrameCounter, 1.0f);

  GrhInstance zero;
  SetGrhIndex(zero, 11, 2);
  // A zero speed leaves the counter at 1 even after 1000 ms.
  AdvanceGrh(zero, *GrhData().Find(11), 1000, FrameWrap::Continue);
  EXPECT_EQ(zero.FrameCounter, 1.0f);
}

TEST_F(GrhAnimation, WrapsContinueOrRestart) {
  const GrhInfo& info = *GrhData().Find(10);
  GrhInstance g;
  SetGrhIndex(g, 10, 2);
  g.FrameCounter = 4.0f;
  AdvanceGrh(g, info, 160, FrameWrap::Continue);  // 5.6 -> round 6 -> 6 mod 4 + 1
  EXPECT_EQ(g.FrameCounter, 3.0f);
  g.FrameCounter = 4.0f;
  // Restart sends a counter that passes the end back to frame 1 instead of carrying the surplus
  // over.
  AdvanceGrh(g, info, 160, FrameWrap::Restart);
  EXPECT_EQ(g.FrameCounter, 1.0f);
  // A very long frame still lands inside the animation.
  AdvanceGrh(g, info, 1e9f, FrameWrap::Continue);
  EXPECT_GE(g.FrameCounter, 1.0f);
  EXPECT_LE(g.FrameCounter, 4.0f);
}

// Ties go to the even neighbour, so -0.5 gives 0 and 2.5 gives 2, while 2.6 rounds normally to 3.
TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-0.5), 0);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
}

}  // namespace
}  // namespace kal
