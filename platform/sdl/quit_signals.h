#pragma once
// SIGINT and SIGTERM end the main loop, so the client shuts down in order and saves
// its settings instead of dying mid-write.

namespace kal {

void InstallQuitSignals();
// True once a quit signal has arrived (stays true).
bool QuitSignalled();

}  // namespace kal
