#include "server/server_log.h"

#include <iostream>

namespace kal::server {

namespace {

bool g_quiet = false;

std::ostream& Discard() {
  static std::ostream sink(nullptr);  // no buffer: every write is dropped
  return sink;
}

}  // namespace

std::ostream& ServerLog() { return g_quiet ? Discard() : std::cerr << "kalvoria-server: "; }

void SetServerLogQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace kal::server
