/*
 * SIGINT and SIGTERM only set a sig_atomic_t flag, which the main loop reads through
 * QuitSignalled; the handler does nothing else.
 */
#include "platform/sdl/quit_signals.h"

#include <csignal>

namespace kal {
namespace {

volatile std::sig_atomic_t quitRequested = 0;

extern "C" void OnQuitSignal(int) { quitRequested = 1; }

}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() { return quitRequested != 0; }

}  // namespace kal
