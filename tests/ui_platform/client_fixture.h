/*
 * A gtest base fixture that gives each test a fresh folder under the temp directory, named by
 * process id and test name, and makes it the program folder and the configuration home. It resets
 * the shared client state (forms, dialogs, process state, loading window, step trace) both before
 * and after each test.
 */
#pragma once
// Resets the process-wide client state around each test and gives it its own folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/forms.h"
#include "core/paths.h"
#include "core/process_state.h"
#include "core/run_step.h"
#include "core/startup_loading_window.h"
#include "support/window_views.h"

namespace kal::test {

class ClientStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kal_ui_platform_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetProgramFolder(folder_);
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    Reset();
  }
  void TearDown() override {
    Reset();
    // Moves out of the folder before removing it, since a test may have made it the current
    // directory.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder_);
  }
  static void Reset() {
    Forms().UnloadAll();
    AssumeEveryWindowHasAView();
    Dialogs().Clear();
    Process() = ProcessState{};
    LoadingWindow() = LoadingWindowState{};
    SetStepTrace(nullptr);
  }

  std::filesystem::path folder_;
};

}  // namespace kal::test
