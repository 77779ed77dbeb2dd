/*
 * Keeps the timing switch and the reference start time in file-level variables, and formats each
 * step's duration and the time since that start as one stderr line.
 */
#include "core/startup_timings.h"

namespace kal {
namespace {

bool timingsOn = false;
StepClock::time_point since;

// Milliseconds with one decimal: the short steps are the many.
std::string Milliseconds(StepClock::duration d) {
  char text[32];
  // For example, 1234567 microseconds prints as "1234.6".
  std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double, std::milli>(d).count());
  return text;
}

}  // namespace

void SetStartupTimings(bool on, StepClock::time_point processStart) {
  timingsOn = on;
  since = processStart;
}

bool StartupTimingsOn() { return timingsOn; }

std::string StepTimingLine(std::string_view step, StepClock::time_point start, StepClock::time_point end) {
  return "kalvoria: timing " + std::string(step) + " " + Milliseconds(end - start) + " ms, " +
         Milliseconds(end - since) + " ms";
}

// Writes the line whether or not timings are on; StartupTimingsOn is the check.
void ReportStepTime(std::string_view step, StepClock::time_point start) {
  std::fprintf(stderr, "%s\n", StepTimingLine(step, start, StepClock::now()).c_str());
}

}  // namespace kal
