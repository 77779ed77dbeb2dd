/*
 * Runs a two-stage statistics fetch whose state lives in one function-local static.
 * RequestStatistics sends the skills request and starts the first wait. Reply handlers call
 * StatisticsReplyArrived, and the main loop's CheckStatisticsTimeout ends a wait that has run too
 * long. EndWait runs the stage's continuation and then moves on, unless that continuation
 * restarted the sequence: after skills it sends the full batch, and after everything it clears the
 * arrival flags. Only one sequence is held at a time, so a new request overwrites the stored
 * continuations.
 */
#include "protocol/statistics_request.h"

#include <utility>

#include "core/clock.h"
#include "core/session_state.h"
#include "net/connection_send.h"
#include "protocol/status_writers.h"

namespace kal {
namespace {

// Idle means nothing is pending; the other two values name which replies the present wait still
// needs.
enum class Phase { Idle, AwaitingSkills, AwaitingAll };

struct PendingStatistics {
  Phase phase = Phase::Idle;
  std::function<void()> onSkills;
  std::function<void()> onAll;
  // Tick count when the present wait began; CheckStatisticsTimeout measures from it.
  uint32_t waitStarted = 0;
};

PendingStatistics& Pending() {
  // Created on first use and shared by every function here.
  static PendingStatistics pending;
  return pending;
}

void ClearArrivalFlags() {
  SessionState& s = Session();
  s.SkillsReceived = s.AttributesReceived = s.FameReceived = false;
}

// Clears the flags before sending so that replies from an earlier round cannot satisfy the
// AwaitingAll check, then starts timing the second wait.
void RequestEverything() {
  ClearArrivalFlags();
  WriteStatsRequestA();
  WriteSkillsRequest();
  WriteStatsRequestB();
  WriteStatsRequestC();
  FlushOutgoingQueue();
  Pending().phase = Phase::AwaitingAll;
  Pending().waitStarted = GetTickCount();
}

// Moves the sequence on from its present wait, whether or not the replies came.
void EndWait(Phase phase) {
  PendingStatistics& p = Pending();
  if (phase == Phase::AwaitingSkills) {
    Session().SkillsReceived = false;
    p.phase = Phase::Idle;  // a continuation that restarts the sequence stays in charge
    // The continuation is moved into a local before it runs, so it can store new continuations
    // through RequestStatistics without overwriting the one that is running.
    auto onSkills = std::move(p.onSkills);
    if (onSkills) onSkills();
    // If the phase is still Idle, the continuation started nothing new, so the second stage
    // begins; if it called RequestStatistics, that new sequence is left alone.
    if (p.phase == Phase::Idle) RequestEverything();
  } else if (phase == Phase::AwaitingAll) {
    p.phase = Phase::Idle;
    auto onAll = std::move(p.onAll);
    if (onAll) onAll();
    // A continuation that started a new sequence keeps its freshly cleared flags; otherwise they
    // are reset here for the next round.
    if (p.phase == Phase::Idle) ClearArrivalFlags();
  }
}

}  // namespace

void RequestStatistics(std::function<void()> onSkills, std::function<void()> onAll) {
  PendingStatistics& p = Pending();
  p.onSkills = std::move(onSkills);
  p.onAll = std::move(onAll);
  p.phase = Phase::AwaitingSkills;
  p.waitStarted = GetTickCount();
  // Only a skills reply that arrives after this request can end the wait.
  Session().SkillsReceived = false;
  WriteSkillsRequest();
  FlushOutgoingQueue();
}

void StatisticsReplyArrived() {
  const PendingStatistics& p = Pending();
  const SessionState& s = Session();
  // Each reply handler calls this; in AwaitingAll the first two arrivals return with no effect,
  // and the third ends the wait.
  if (p.phase == Phase::AwaitingSkills && s.SkillsReceived) EndWait(p.phase);
  else if (p.phase == Phase::AwaitingAll && s.SkillsReceived && s.AttributesReceived && s.FameReceived)
    EndWait(p.phase);
}

void CheckStatisticsTimeout() {
  const PendingStatistics& p = Pending();
  // Example: a wait that starts at 1000 is ended at tick 6000 or later, and the continuation runs
  // with whatever values the session holds.
  if (p.phase != Phase::Idle && GetTickCount() - p.waitStarted >= kStatisticsWaitMs) EndWait(p.phase);
}

// The continuations are dropped without running, and the arrival flags keep their current values.
void CancelStatisticsRequest() {
  PendingStatistics& p = Pending();
  p.phase = Phase::Idle;
  p.onSkills = nullptr;
  p.onAll = nullptr;
}

bool StatisticsRequestPending() { return Pending().phase != Phase::Idle; }

}  // namespace kal
