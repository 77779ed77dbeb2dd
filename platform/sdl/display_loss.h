#pragma once
// A lost X display (the server ended, the session closed, a remote display dropped) ends
// the client at once. Xlib would otherwise call exit() from inside whatever call noticed
// it, and the static destructors run by exit() would go back to the dead connection and
// spin there for ever.
namespace kal {

// What must still happen before the process ends; it may touch no window or X resource.
using DisplayLossAction = void (*)();

// From now on a lost display runs `beforeEnd` and ends the process with status 0,
// without exit handlers or static destructors.
void EndOnDisplayLoss(DisplayLossAction beforeEnd);

}  // namespace kal
