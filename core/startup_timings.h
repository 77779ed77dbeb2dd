#pragma once
// "--timings": each step of start-up writes how long it took, and how long since the
// process began, on stderr ("kalvoria: timing <step> <ms> ms, <since start> ms"), so
// that the slow steps can be found. Off once the main loop runs.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace kal {

using StepClock = std::chrono::steady_clock;

// `processStart`: the moment the times since start are counted from.
void SetStartupTimings(bool on, StepClock::time_point processStart = StepClock::now());
bool StartupTimingsOn();
// The line written for a step that began at `start` and ended at `end`.
std::string StepTimingLine(std::string_view step, StepClock::time_point start, StepClock::time_point end);
void ReportStepTime(std::string_view step, StepClock::time_point start);

}  // namespace kal
