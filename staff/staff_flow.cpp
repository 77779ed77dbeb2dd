/*
 * Runs a button's questions as a chain of dialog continuations. The flow and the answers so far
 * live in a shared Pending that each waiting callback keeps alive. The first box leads to the
 * second, and the second to Finish, which checks the empty answers, asks the optional Yes/No and
 * then runs the work.
 */
#include "staff/staff_flow.h"

#include <memory>
#include <optional>

#include "core/dialogs.h"

namespace kal {
namespace {

struct Pending {
  StaffFlow flow;
  StaffAnswers answers;
};

std::string TitleOf(const StaffQuestion& q, const StaffAnswers& a) {
  std::string title(q.title);
  if (q.titleNamesUser) title += a.user;
  return title;
}

// An unasked question never stops the flow; StopsAfterAll stops only in Finish, so /BANIP still
// asks its second box after an empty first answer.
bool Stops(const StaffQuestion& q, const std::string& answer, bool allAsked) {
  if (q.prompt.empty() || !answer.empty()) return false;
  return q.empty == EmptyAnswer::Stops || (allAsked && q.empty == EmptyAnswer::StopsAfterAll);
}

void Finish(const std::shared_ptr<Pending>& p) {
  const StaffFlow& f = p->flow;
  if (Stops(f.first, p->answers.first, true) || Stops(f.second, p->answers.second, true)) return;
  if (!f.confirm) return f.work(p->answers);
  MsgBox(f.confirm(p->answers), MsgBoxButtons::YesNo, MsgBoxIcon::Question, kStaffConfirmTitle,
         [p](MsgBoxResult r) {
           if (r == MsgBoxResult::Yes) p->flow.work(p->answers);
         });
}

// A cancelled box answers the empty text, as the classic input box does.
void Ask(const std::shared_ptr<Pending>& p, const StaffQuestion& q, std::string StaffAnswers::*into,
         void (*next)(const std::shared_ptr<Pending>&)) {
  if (q.prompt.empty()) return next(p);
  // q refers into p->flow, which this lambda keeps alive through p.
  auto answered = [p, &q, into, next](std::optional<std::string> text) {
    p->answers.*into = text.value_or("");
    if (Stops(q, p->answers.*into, false)) return;
    next(p);
  };
  InputBox(std::string(q.prompt), TitleOf(q, p->answers), "", false, answered);
}

void AskSecond(const std::shared_ptr<Pending>& p) { Ask(p, p->flow.second, &StaffAnswers::second, Finish); }

}  // namespace

void RunStaffFlow(const StaffFlow& flow, std::string user) {
  if (flow.needsUser && user.empty()) return;
  auto p = std::make_shared<Pending>(Pending{flow, {std::move(user), {}, {}}});
  Ask(p, p->flow.first, &StaffAnswers::first, AskSecond);
}

}  // namespace kal
