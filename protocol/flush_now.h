#pragma once
// Sends OutgoingQueue at once, for the few messages that must not wait for the main
// loop's next pass.
namespace kal {

void FlushNow();

}  // namespace kal
