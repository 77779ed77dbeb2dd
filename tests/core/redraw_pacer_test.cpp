#include "core/redraw_pacer.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/forms.h"
#include "core/main_loop.h"

namespace kal {
namespace {

// Draws the frames due at `now`; how many there were.
int DrawWhileDue(RedrawPacer& pacer, uint32_t now) {
  int frames = 0;
  while (pacer.FrameDue(now) && frames < 100) {
    pacer.FrameDrawn(now);
    ++frames;
  }
  return frames;
}

TEST(RedrawPacer, AChangeOwesTheSettlingFramesThenTheLoopWaitsAtMostThePollInterval) {
  RedrawPacer pacer;
  EXPECT_EQ(DrawWhileDue(pacer, 0), kSettleFrames);  // the first frames after start-up
  EXPECT_EQ(pacer.WaitMs(0), kSocketPollMs);
  pacer.Changed();
  EXPECT_EQ(pacer.WaitMs(10), 0u);
  pacer.FrameDrawn(10);
  pacer.Changed();  // a change while settling starts the count again
  EXPECT_EQ(DrawWhileDue(pacer, 10), kSettleFrames);
  EXPECT_FALSE(pacer.FrameDue(1000000));  // idle: nothing owed however long it waits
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
    DrawWhileDue(pacer, c.now);
    pacer.DueAt(c.deadline);
    EXPECT_EQ(pacer.WaitMs(c.now), c.wait) << c.deadline;
    EXPECT_FALSE(pacer.FrameDue(c.deadline - 1)) << c.deadline;
    EXPECT_EQ(DrawWhileDue(pacer, c.deadline), 1) << c.deadline;
    EXPECT_EQ(pacer.WaitMs(c.deadline), kSocketPollMs) << c.deadline;
  }
}

TEST(RedrawPacer, TheEarliestDeadlineWinsAndAFrameBeforeItKeepsIt) {
  RedrawPacer pacer;
  DrawWhileDue(pacer, 0);
  pacer.DueAt(40);
  pacer.DueAt(30);
  pacer.DueAt(45);
  EXPECT_EQ(pacer.WaitMs(0), 30u);
  pacer.Changed();
  EXPECT_EQ(DrawWhileDue(pacer, 5), kSettleFrames);  // frames for a change, before the deadline
  EXPECT_EQ(pacer.WaitMs(5), 25u);                   // which still stands
  EXPECT_EQ(DrawWhileDue(pacer, 30), 1);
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
