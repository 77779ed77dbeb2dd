#pragma once
// Crash-safety of saved files: a forked child saves in a loop and is killed with SIGKILL
// at a moment the test chooses, as a power cut or the task manager would end the process;
// the test then looks at what is on disk.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace kal::test {

// Forks a child that calls `save(round)` for round 0, 1, 2... until it is killed `after`
// the fork. True when the child was killed while still saving (not ended on its own).
inline bool KillDuringSaves(const std::function<void(unsigned round)>& save, std::chrono::microseconds after) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    for (unsigned round = 0;; ++round) save(round);
  }
  std::this_thread::sleep_for(after);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace kal::test
