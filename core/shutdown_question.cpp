/*
 * Shows the close question and ends the main loop when it is answered Yes.
 */
#include "core/shutdown_question.h"

#include "core/dialogs.h"
#include "core/process_state.h"

namespace kal {
namespace {

constexpr const char* kCloseQuestion = "\xC2\xBF" "Desea cerrar Kalvoria MO?";

}  // namespace

void AskToCloseClient() {
  const MessageBoxRequest* top = Dialogs().TopMessage();
  // Only the topmost message is compared, so a question already on top is not stacked again.
  if (top && top->text == kCloseQuestion) return;
  MsgBox(kCloseQuestion, MsgBoxButtons::YesNo, MsgBoxIcon::Question, "Kalvoria MO", [](MsgBoxResult answer) {
    if (answer == MsgBoxResult::Yes) RequestClose();
  });
}

void RequestClose() {
  Process().RunFlag = false;
  Process().CloseRequested = true;
}

}  // namespace kal
