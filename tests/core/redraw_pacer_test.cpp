#include "core/redraw_pacer.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/forms.h"
#include "core/main_loop.h"

namespace kal {
namespace {

TEST(RedrawPacer, AChangeKeepsFramesComingForAMomentThenTheLoopWaitsAtMostThePollInterval) {
  RedrawPacer pacer;
  EXPECT_FALSE(pacer.FrameDue(0));
  EXPECT_EQ(pacer.WaitMs(0), kSocketPollMs);
  pacer.Changed(1000);
  for (uint32_t now = 1000; now < 1000 + kSettleMs; now += kSettleFrameMs) {
    EXPECT_TRUE(pacer.FrameDue(now)) << now;
    EXPECT_EQ(pacer.WaitMs(now), kSettleFrameMs) << now;
    pacer.FrameDrawn(now);
  }
  pacer.Changed(1100);  // a change while settling starts the moment again
  EXPECT_TRUE(pacer.FrameDue(1100 + kSettleMs - 1));
  pacer.FrameDrawn(1100 + kSettleMs);
  EXPECT_FALSE(pacer.FrameDue(1100 + kSettleMs));
  EXPECT_EQ(pacer.WaitMs(1100 + kSettleMs), kSocketPollMs);
  EXPECT_FALSE(pacer.FrameDue(900000));  // idle: nothing owed however long it waits
}

TEST(RedrawPacer, ADeadlineOwesOneFrameWhenItComesAndShortensTheWait) {
  struct Case {
    uint32_t now, deadline, wait;
  };
  const Case cases[] = {
      {1000, 1020, 20},                  // before the poll interval ends
      {1000, 1200, kSocketPollMs},       // after: the sockets are polled first
      {0xFFFFFFF0u, 0x00000005u, 0x15},  // across the tick counter's wrap-around
  };
  for (const Case& c : cases) {
    RedrawPacer pacer;
    pacer.DueAt(c.deadline);
    EXPECT_EQ(pacer.WaitMs(c.now), c.wait) << c.deadline;
    EXPECT_FALSE(pacer.FrameDue(c.deadline - 1)) << c.deadline;
    EXPECT_TRUE(pacer.FrameDue(c.deadline)) << c.deadline;
    EXPECT_EQ(pacer.WaitMs(c.deadline), 0u) << c.deadline;
    pacer.FrameDrawn(c.deadline);
    EXPECT_FALSE(pacer.FrameDue(c.deadline)) << c.deadline;
    EXPECT_EQ(pacer.WaitMs(c.deadline), kSocketPollMs) << c.deadline;
  }
}

TEST(RedrawPacer, TheEarliestDeadlineWinsAndFramesBeforeItKeepIt) {
  RedrawPacer pacer;
  pacer.DueAt(40);
  pacer.DueAt(30);
  pacer.DueAt(45);
  EXPECT_EQ(pacer.WaitMs(0), 30u);
  pacer.Changed(0);
  pacer.FrameDrawn(5);                   // a frame of the settling moment, before the deadline
  EXPECT_EQ(pacer.WaitMs(25), 5u);       // which still stands, and is nearer than the next frame
  pacer.FrameDrawn(30);
  EXPECT_EQ(pacer.WaitMs(30), kSettleFrameMs);  // the later deadlines were given up for the earliest
}

TEST(ShownForms, ShowingHidingOrMinimisingAWindowIsAChangeOnce) {
  Forms().UnloadAll();
  ShownFormsChanged();  // in step with what earlier tests left
  Forms().SetHasView(FormId::frmConnect);
  Forms().Load(FormId::frmConnect);
  EXPECT_FALSE(ShownFormsChanged());  // loaded but hidden: nothing new on screen
  const std::function<void()> steps[] = {
      [] { Forms().Show(FormId::frmConnect); },
      [] { Forms().Get(FormId::frmConnect).minimised = true; },
      [] { Forms().Get(FormId::frmConnect).minimised = false; },
      [] { Forms().Hide(FormId::frmConnect); },
  };
  for (const auto& step : steps) {
    step();
    EXPECT_TRUE(ShownFormsChanged());
    EXPECT_FALSE(ShownFormsChanged());
  }
  Forms().UnloadAll();
  EXPECT_FALSE(ShownFormsChanged());
}

}  // namespace
}  // namespace kal
