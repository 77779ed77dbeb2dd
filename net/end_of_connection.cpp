#include "net/end_of_connection.h"

#include <string>
#include <vector>

#include "core/forms.h"
#include "core/session_state.h"
#include "net/connection_socket.h"
#include "net/connection_state.h"
#include "net/queues.h"

namespace kal {
namespace {

std::vector<std::function<void()>>& EndedActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}

void ResetForms() {
  FormRegistry& forms = Forms();
  if (forms.IsLoaded(FormId::frmConnect)) forms.Get(FormId::frmConnect).pointer = MousePointer::Default;
  forms.UnloadAllExcept({FormId::frmMain, FormId::frmConnect, FormId::frmCrearPersonaje});
  if (!forms.IsVisible(FormId::frmCrearPersonaje)) forms.Show(FormId::frmConnect);
  forms.Hide(FormId::frmMain);
}

// What the player's state must not carry past the connection; the game session's own
// reset comes with the next GameStart.
void ResetPlayerState() {
  SessionState& session = Session();
  session.MovementPaused = false;
  session.UserStationary = false;
  session.CharClass = 0;
  session.CharSkills.fill(0);
  session.CharAttributes.fill(0);
  session.UnassignedSkillPoints = 0;
  session.Trading = false;
  session.PingSentAt = 0;
}

}  // namespace

void ResetQueues() {
  IncomingQueue().Clear();
  OutgoingQueue().Clear();
  if (IncomingQueue().Capacity() != clsByteQueue::kDefaultCapacity)
    IncomingQueue().SetCapacity(clsByteQueue::kDefaultCapacity);
}

void EndOfConnection() {
  // A reset action that ends up here again (a window's unload step, say) has nothing
  // left to do.
  static bool ending = false;
  if (ending) return;
  ending = true;
  ResetConnectionState();
  if (GameSocket()) GameSocket()->Reset();
  ResetQueues();
  ResetForms();
  ResetPlayerState();
  for (const auto& action : EndedActions()) action();
  ending = false;
}

void OnConnectionEnded(std::function<void()> action) {
  EndedActions().push_back(std::move(action));
}

}  // namespace kal
