/*
 * Queues message and input boxes in arrival order. Each Box carries one of the two requests, and
 * only the front box can be answered, by the call that matches its kind.
 */
#include "core/dialogs.h"

namespace kal {

void DialogQueue::Push(MessageBoxRequest request) {
  boxes_.push_back({std::move(request), std::nullopt});
}

void DialogQueue::Push(InputBoxRequest request) {
  boxes_.push_back({std::nullopt, std::move(request)});
}

const MessageBoxRequest* DialogQueue::TopMessage() const {
  // An input box at the front hides the message boxes behind it, so this returns null until that
  // input is answered.
  return boxes_.empty() || !boxes_.front().message ? nullptr : &*boxes_.front().message;
}

const InputBoxRequest* DialogQueue::TopInput() const {
  return boxes_.empty() || !boxes_.front().input ? nullptr : &*boxes_.front().input;
}

void DialogQueue::Answer(MsgBoxResult result) {
  // An answer of the wrong kind, or on an empty queue, is dropped without popping anything.
  if (!TopMessage()) return;
  // The continuation is moved out first because pop_front destroys the box that holds it.
  auto then = std::move(boxes_.front().message->then);
  boxes_.pop_front();
  if (then) then(result);
}

void DialogQueue::AnswerInput(std::optional<std::string> text) {
  if (!TopInput()) return;
  auto then = std::move(boxes_.front().input->then);
  boxes_.pop_front();
  if (then) then(std::move(text));
}

DialogQueue& Dialogs() {
  static DialogQueue queue;
  return queue;
}

void MsgBox(std::string text, MsgBoxButtons buttons, MsgBoxIcon icon, std::string title,
            std::function<void(MsgBoxResult)> then) {
  Dialogs().Push(MessageBoxRequest{std::move(text), std::move(title), buttons, icon, std::move(then)});
}

void InputBox(std::string prompt, std::string title, std::string defaultText, bool masked,
              std::function<void(std::optional<std::string>)> then) {
  Dialogs().Push(InputBoxRequest{std::move(prompt), std::move(title), std::move(defaultText),
                                 masked, std::move(then)});
}

}  // namespace kal
