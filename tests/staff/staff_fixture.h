#pragma once
// A staff member in a clean session, every window counted as drawn, no box pending, and
// the bytes the code under test sent.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/console.h"
#include "core/dialogs.h"
#include "core/forms.h"
#include "core/process_state.h"
#include "core/views/staff_windows.h"
#include "engine/characters.h"
#include "protocol/account_data.h"
#include "protocol/outgoing_capture.h"
#include "support/window_views.h"

namespace kal::test {

// One answer to the box on top: a text for an input box, Yes or No for a question.
using BoxAnswer = std::variant<std::string, MsgBoxResult>;

class StaffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssumeEveryWindowHasAView();
    Forms().UnloadAll();
    Dialogs().Clear();
    MainConsole().Clear();
    StaffWindows() = StaffWindowsView{};
    ResetCharacters();
    OwnCharIndex() = 1;
    CharacterAt(1).Rank = 2;
    Process().CurrentMap = 7;
    Account().CharacterName = "Gm Lia";
  }
  void TearDown() override {
    Dialogs().Clear();
    ResetCharacters();
  }

  // Answers the boxes in order, keeping "title|text" of each box answered.
  static std::vector<std::string> Answer(const std::vector<BoxAnswer>& answers) {
    std::vector<std::string> seen;
    for (const BoxAnswer& a : answers) {
      if (const InputBoxRequest* in = Dialogs().TopInput()) {
        seen.push_back(in->title + "|" + in->prompt);
        Dialogs().AnswerInput(std::get<std::string>(a));
      } else if (const MessageBoxRequest* box = Dialogs().TopMessage()) {
        seen.push_back(box->title + "|" + box->text);
        Dialogs().Answer(std::get<MsgBoxResult>(a));
      } else {
        seen.push_back("(no box)");
      }
    }
    return seen;
  }
};

}  // namespace kal::test
