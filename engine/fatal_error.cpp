/*
 * Shows at most one fatal message box until ResetEndRequest, and asks the program to close once
 * the box is dismissed. EndRequested exposes the shared flag.
 */
#include "engine/fatal_error.h"

#include "core/shutdown_question.h"

namespace kal {

namespace {
bool endRequested = false;
}

void EndWithMessage(std::string text, std::string title, MsgBoxIcon icon) {
  if (endRequested) return;
  endRequested = true;
  MsgBox(std::move(text), MsgBoxButtons::OK, icon, std::move(title),
         [](MsgBoxResult) { RequestClose(); });
}

bool EndRequested() { return endRequested; }
void ResetEndRequest() { endRequested = false; }

}  // namespace kal
