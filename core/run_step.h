#pragma once
// One step of start-up, of the frame pass or of shutdown. A step that throws is skipped
// and the client goes on; its failure is written to the support log once, so a step that
// fails on every frame leaves one line, not thousands.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup_timings.h"

namespace kal {

// Writes "Error en <step>. Número 0 Descripción: <text>" unless that very failure was
// already written during this run.
void ReportStepFailure(std::string_view step, std::string_view text);

// The names of the steps run, in order, while a trace is set (tests follow the order).
void SetStepTrace(std::vector<std::string>* trace);
void TraceStep(std::string_view step);

template <class F>
bool RunStepBody(std::string_view step, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    ReportStepFailure(step, e.what());
  } catch (...) {
    ReportStepFailure(step, "error desconocido");
  }
  return false;
}

// Runs `body`; false when it threw.
template <class F>
bool RunStep(std::string_view step, F&& body) {
  TraceStep(step);
  if (!StartupTimingsOn()) return RunStepBody(step, std::forward<F>(body));
  const StepClock::time_point start = StepClock::now();
  const bool ran = RunStepBody(step, std::forward<F>(body));
  ReportStepTime(step, start);
  return ran;
}

}  // namespace kal
