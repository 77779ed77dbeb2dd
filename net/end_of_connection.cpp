#include "net/end_of_connection.h"

#include "core/forms.h"
#include "core/reentry_guard.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "net/queues.h"

namespace kal {
namespace {

void (*gameSessionReset)() = nullptr;

void ResetConnectionWindows() {
  FormRegistry& forms = Forms();
  if (forms.IsLoaded(FormId::frmConnect)) forms.Get(FormId::frmConnect).pointer = MousePointer::Default;
  forms.UnloadAllExcept({FormId::frmMain, FormId::frmConnect, FormId::frmCrearPersonaje});
  if (!forms.IsVisible(FormId::frmCrearPersonaje)) forms.Show(FormId::frmConnect);
  forms.Hide(FormId::frmMain);
}

}  // namespace

void ResetQueues() {
  IncomingQueue().Clear();
  OutgoingQueue().Clear();
  if (IncomingQueue().Capacity() != clsByteQueue::kDefaultCapacity)
    IncomingQueue().SetCapacity(clsByteQueue::kDefaultCapacity);
}

void ResetConnectionLifetime() {
  ResetConnectionState();
  if (GameSocket()) GameSocket()->Reset();
  ResetQueues();
  ResetConnectionWindows();
}

void EndOfConnection() {
  // A reset step that ends up here again (a window's unload step, say) has nothing left
  // to do; a step that throws still lets the next connection end.
  static bool ending = false;
  const ReentryGuard guard(ending);
  if (guard.Nested()) return;
  ResetConnectionLifetime();
  if (gameSessionReset) gameSessionReset();
}

void SetGameSessionReset(void (*reset)()) { gameSessionReset = reset; }

}  // namespace kal
