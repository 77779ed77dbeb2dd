#pragma once
// Message boxes and input boxes that never block: each takes a continuation that runs
// when the player answers. The UI draws the oldest pending box and reports the answer.
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace kal {

enum class MsgBoxButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgBoxIcon { None, Information, Question, Exclamation, Critical };
enum class MsgBoxResult { OK, Cancel, Yes, No, Retry };

struct MessageBoxRequest {
  std::string text;
  std::string title;
  MsgBoxButtons buttons = MsgBoxButtons::OK;
  MsgBoxIcon icon = MsgBoxIcon::None;
  std::function<void(MsgBoxResult)> then;
};

struct InputBoxRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
  bool masked = false;  // passwords and PINs
  // The typed text, or nothing when cancelled.
  std::function<void(std::optional<std::string>)> then;
};

// The default title of a box, the application's name.
inline constexpr const char* kAppTitle = "Kalvoria MO";

class DialogQueue {
 public:
  void Push(MessageBoxRequest request);
  void Push(InputBoxRequest request);

  bool Empty() const { return boxes_.empty(); }
  size_t Size() const { return boxes_.size(); }
  // The box on top, if it is of that kind.
  const MessageBoxRequest* TopMessage() const;
  const InputBoxRequest* TopInput() const;

  // Closes the top box with an answer and runs its continuation (after removing it, so
  // the continuation may open further boxes).
  void Answer(MsgBoxResult result);
  void AnswerInput(std::optional<std::string> text);
  void Clear() { boxes_.clear(); }

 private:
  struct Box {
    std::optional<MessageBoxRequest> message;
    std::optional<InputBoxRequest> input;
  };
  std::deque<Box> boxes_;
};

DialogQueue& Dialogs();

// Shortcuts in the shape of the classic call.
void MsgBox(std::string text, MsgBoxButtons buttons = MsgBoxButtons::OK,
            MsgBoxIcon icon = MsgBoxIcon::None, std::string title = kAppTitle,
            std::function<void(MsgBoxResult)> then = {});
void InputBox(std::string prompt, std::string title, std::string defaultText, bool masked,
              std::function<void(std::optional<std::string>)> then);

}  // namespace kal
