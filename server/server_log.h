#pragma once
// The server's log: lines on stderr, or nothing (tests keep quiet).
#include <ostream>

namespace kal::server {

std::ostream& ServerLog();
void SetServerLogQuiet(bool quiet);

}  // namespace kal::server
