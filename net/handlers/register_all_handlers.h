#pragma once

namespace kal {

// Puts every server-message handler into the dispatch table.
void RegisterAllHandlers();

}  // namespace kal
