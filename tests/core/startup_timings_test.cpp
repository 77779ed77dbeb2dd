#include "core/startup_timings.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/run_step.h"
#include "temp_program_folder.h"

namespace kal {
namespace {

TEST(StartupTimings, ALineNamesTheStepItsTimeAndTheTimeSinceStart) {
  const StepClock::time_point start{};
  SetStartupTimings(false, start);
  const auto at = [&](int ms) { return start + std::chrono::microseconds(ms * 1000); };
  EXPECT_EQ(StepTimingLine("LoadGrhInfo", at(100), at(142)), "kalvoria: timing LoadGrhInfo 42.0 ms, 142.0 ms");
  EXPECT_EQ(StepTimingLine("LoadTips", at(0), start + std::chrono::microseconds(300)),
            "kalvoria: timing LoadTips 0.3 ms, 0.3 ms");
}

// Timed or not, a step runs once and a throwing one is still skipped.
TEST(StartupTimings, ATimedStepRunsAsAnUntimedOne) {
  const test::TempProgramFolder folder;  // the failure's log line goes there
  for (bool on : {false, true}) {
    SetStartupTimings(on);
    int runs = 0;
    EXPECT_TRUE(RunStep("Cuenta", [&] { ++runs; }));
    EXPECT_FALSE(RunStep("Falla", [] { throw std::runtime_error("roto"); }));
    EXPECT_EQ(runs, 1) << on;
  }
  SetStartupTimings(false);
}

}  // namespace
}  // namespace kal
