/*
 * Installs an Xlib I/O error handler that, once the display connection is lost, prints a message,
 * runs the stored action and ends the process.
 */
#include "platform/sdl/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace kal {
namespace {

DisplayLossAction actionBeforeEnd = nullptr;

// Xlib's contract: this handler never returns.
extern "C" int EndProcessOnDisplayLoss(Display*) {
  std::fputs("kalvoria: se perdió la conexión con la pantalla\n", stderr);
  if (actionBeforeEnd) actionBeforeEnd();
  // _exit skips atexit handlers and static destructors, so anything to be saved has to be done in
  // the stored action.
  _exit(0);
}

}  // namespace

void EndOnDisplayLoss(DisplayLossAction beforeEnd) {
  actionBeforeEnd = beforeEnd;
  XSetIOErrorHandler(EndProcessOnDisplayLoss);
}

}  // namespace kal
