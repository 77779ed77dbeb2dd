#include "core/shutdown_question.h"

#include "core/dialogs.h"
#include "core/process_state.h"

namespace kal {

void AskToCloseClient() {
  MsgBox("\xC2\xBF" "Desea cerrar Kalvoria MO?", MsgBoxButtons::YesNo, MsgBoxIcon::Question,
         "Kalvoria MO", [](MsgBoxResult answer) {
           if (answer == MsgBoxResult::Yes) Process().RunFlag = false;
         });
}

void RequestClose() { Process().RunFlag = false; }

}  // namespace kal
