#pragma once
// One step of start-up, of the frame pass or of shutdown. A step that throws is skipped
// and the client goes on; its failure is written to the support log once, so a step that
// fails on every frame leaves one line, not thousands.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

// Writes "Error en <step>. Número 0 Descripción: <text>" unless that very failure was
// already written during this run.
void ReportStepFailure(std::string_view step, std::string_view text);

// The names of the steps run, in order, while a trace is set (tests follow the order).
void SetStepTrace(std::vector<std::string>* trace);
void TraceStep(std::string_view step);

// Runs `body`; false when it threw.
template <class F>
bool RunStep(std::string_view step, F&& body) {
  TraceStep(step);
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

}  // namespace kal
