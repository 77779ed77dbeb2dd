#pragma once
// The commands of kalvoria-pack over the archive and patch operations.
#include <ostream>

#include "tools/pack/pack_options.h"

namespace kal::pack {

// Runs a checked command line; failures have been shown through the resource messages.
bool RunPackCommand(const PackOptions& options, std::ostream& out);

// The graphics key: --key, else KALVORIA_ARCHIVE_KEY, else the client's setting in the
// --home (or KALVORIA_HOME) folder, else the built-in pass phrase.
std::string ChooseArchiveKey(const PackOptions& options);

}  // namespace kal::pack
