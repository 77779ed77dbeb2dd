/*
 * Asks the full-screen question through a non-blocking message box. The process state and the
 * caller's callback are only touched once the box is answered.
 */
#include "engine/display_mode.h"

#include "core/dialogs.h"
#include "core/process_state.h"

namespace kal {

void SetDisplayMode(std::function<void(bool fullScreen)> apply) {
  if (Process().FullScreenColorDepth == 0) Process().FullScreenColorDepth = 32;
  MsgBox("¿Desea ejecutar Kalvoria MO en pantalla completa?", MsgBoxButtons::YesNo,
         MsgBoxIcon::Question, "Kalvoria MO", [apply = std::move(apply)](MsgBoxResult answer) {
           // Any answer other than Yes counts as windowed, so NoResolutionChange is then true.
           const bool fullScreen = answer == MsgBoxResult::Yes;
           Process().NoResolutionChange = !fullScreen;
           if (apply) apply(fullScreen);
         });
}

}  // namespace kal
