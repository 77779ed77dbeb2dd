#pragma once
// A fixture for the social and clan window logic: every window counts as drawn, and the
// windows' state and message boxes start and end empty.
#include <gtest/gtest.h>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/views/social_windows.h"
#include "support/window_views.h"

namespace kal::test {

class SocialWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssumeEveryWindowHasAView();
    SocialWindows() = SocialWindowsView{};
    Dialogs().Clear();
  }
  void TearDown() override {
    Dialogs().Clear();
    Forms().UnloadAll();
    SocialWindows() = SocialWindowsView{};
  }
};

}  // namespace kal::test
