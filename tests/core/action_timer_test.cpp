/*
 * Drives the action timer slots and the item-use guard against a fake clock that the code under
 * test reads as its tick count. The fixture fills slots 1–8 with their startup intervals. Each
 * test advances the clock and calls Check, which passes once a slot's interval has elapsed and,
 * when its second argument is true, also restarts that slot, so the order of checks decides the
 * outcome.
 */
#include "core/action_timer.h"

#include <gtest/gtest.h>

#include "core/item_use_guard.h"
#include "support/fake_clock.h"

namespace kal {
namespace {

class ActionTimerTest : public ::testing::Test {
 protected:
  ActionTimerTest() { InitActionTimers(timers); }
  // Members are built before the constructor body runs, so the fake clock already exists when
  // InitActionTimers reads the time.
  test::FakeClock clock{100000};
  clsTimer timers;
};

TEST_F(ActionTimerTest, StartupIntervalsAndBadIndexes) {
  // Indexes 0, 9 and -1 lie outside 1–8. Setting, starting and restarting them has no visible
  // effect: the interval reads 0 and Check fails.
  const uint32_t expected[] = {1250, 750, 435, 100, 2000, 1000, 1000, 800};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(timers.GetInterval(i), expected[i - 1]) << i;
  for (int bad : {0, 9, -1}) {
    timers.SetInterval(bad, 5);
    timers.Start(bad);
    timers.Restart(bad);
    EXPECT_EQ(timers.GetInterval(bad), 0u);
    EXPECT_FALSE(timers.Check(bad, true));
  }
}

// A slot that was never restarted passes at once, and checks with false do not use it up. After a
// passing Check with true, the whole 1250 ms melee interval must elapse: 1249 fails and 1250
// passes.
TEST_F(ActionTimerTest, NeverRestartedSlotPassesAtOnceAndCheckWithoutRestartKeepsPassing) {
  EXPECT_TRUE(timers.Check(kSlotMelee, false));
  EXPECT_TRUE(timers.Check(kSlotMelee, false));
  EXPECT_TRUE(timers.Check(kSlotMelee, true));
  EXPECT_FALSE(timers.Check(kSlotMelee, false));
  clock.Advance(1249);
  EXPECT_FALSE(timers.Check(kSlotMelee, true));
  clock.Advance(1);
  EXPECT_TRUE(timers.Check(kSlotMelee, true));
}

// A passing switch check restarts melee and spell as well. Spell (1000) passes after 999+1 ms, and
// melee (1250) needs a further 250.
TEST_F(ActionTimerTest, MeleeAndSpellAreCoupledToTheSwitchSlot) {
  ASSERT_TRUE(timers.Check(kSlotSpell, true));
  EXPECT_FALSE(timers.Check(kSlotAttackSwitch, false));  // blocked for 800 ms
  EXPECT_TRUE(timers.Check(kSlotMelee, false));          // melee is not coupled to spells
  clock.Advance(800);
  EXPECT_TRUE(timers.Check(kSlotAttackSwitch, true));  // restarts melee and spell
  clock.Advance(999);
  EXPECT_FALSE(timers.Check(kSlotSpell, false));
  EXPECT_FALSE(timers.Check(kSlotMelee, false));
  clock.Advance(1);
  EXPECT_TRUE(timers.Check(kSlotSpell, false));
  EXPECT_FALSE(timers.Check(kSlotMelee, false));
  clock.Advance(250);
  EXPECT_TRUE(timers.Check(kSlotMelee, false));
  // A plain Restart moves its own slot only.
  timers.Restart(kSlotAttackSwitch);
  EXPECT_TRUE(timers.Check(kSlotMelee, false));
}

// The clock starts 256 ticks below the wrap. 434 ticks later it reads 178, yet the elapsed 434 is
// still below the 435 interval and fails, and one more tick passes.
TEST_F(ActionTimerTest, IntervalsSurviveTickWrapAround) {
  clock.Set(0xFFFFFF00u);
  ASSERT_TRUE(timers.Check(kSlotUseKey, true));
  clock.Advance(434);  // now past zero
  EXPECT_FALSE(timers.Check(kSlotUseKey, false));
  clock.Advance(1);
  EXPECT_TRUE(timers.Check(kSlotUseKey, false));
}

// The 1500 ms before the pause still count and the 60000 ms while paused do not, so only 500 more
// are needed: 499 fails and 500 passes.
TEST_F(ActionTimerTest, PauseStopsChecksAndContinueKeepsTheElapsedTime) {
  timers.Restart(kSlotPositionRefresh);
  clock.Advance(1500);
  timers.Pause(kSlotPositionRefresh);
  clock.Advance(60000);
  EXPECT_FALSE(timers.Check(kSlotPositionRefresh, false));
  timers.Continue(kSlotPositionRefresh);
  clock.Advance(499);
  EXPECT_FALSE(timers.Check(kSlotPositionRefresh, false));
  clock.Advance(1);
  EXPECT_TRUE(timers.Check(kSlotPositionRefresh, false));
}

// A use by key or menu does not hold anything back. After a double-click use, uses fail at 60 ms
// and pass at 61 ms, and double clicks fail at 200 ms and pass at 201 ms.
TEST(ItemUseGuard, DoubleClickUsesHoldBackUsesFor60AndDoubleClicksFor200Ms) {
  test::FakeClock clock{50000};
  ItemUseGuard guard;
  EXPECT_TRUE(guard.UseAllowed());
  guard.UseSent(kUseByKeyOrMenu);
  EXPECT_TRUE(guard.UseAllowed());  // only the double-click record holds uses back
  guard.UseSent(kUseByDoubleClick);
  clock.Advance(60);
  EXPECT_FALSE(guard.UseAllowed());
  clock.Advance(1);
  EXPECT_TRUE(guard.UseAllowed());
  clock.Advance(139);
  EXPECT_FALSE(guard.DoubleClickAllowed());
  clock.Advance(1);
  EXPECT_TRUE(guard.DoubleClickAllowed());
}

}  // namespace
}  // namespace kal
