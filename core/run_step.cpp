/*
 * Keeps the set of step failures already logged in this run, and an optional list that TraceStep
 * appends step names to. RunStep in the header calls both.
 */
#include "core/run_step.h"

#include <set>
#include <utility>

#include "core/error_log.h"

namespace kal {
namespace {

std::vector<std::string>* trace = nullptr;

std::set<std::pair<std::string, std::string>>& Reported() {
  static std::set<std::pair<std::string, std::string>> reported;
  return reported;
}

}  // namespace

void ReportStepFailure(std::string_view step, std::string_view text) {
  // Deduplication is on the pair, so the same step failing with a different text is logged again.
  if (!Reported().emplace(std::string(step), std::string(text)).second) return;
  WriteErrorLog("Error en " + std::string(step) + ". N\xC3\xBA" "mero 0 Descripci\xC3\xB3" "n: " +
                std::string(text));
}

void SetStepTrace(std::vector<std::string>* steps) { trace = steps; }

void TraceStep(std::string_view step) {
  if (trace) trace->emplace_back(step);
}

}  // namespace kal
