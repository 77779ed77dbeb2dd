/*
 * Gives each dialog test a fresh program folder under the system temporary directory, named after
 * the test, with INIT, Wav and Midi subfolders and a one-byte click sound and "1.mid". It installs
 * the options, skills and craft load steps, clears forms, session state and any pending statistics
 * request, and starts the global audio module on a fake device the fixture owns. TearDown cancels
 * the request, unloads the forms, releases the audio and deletes the folder.
 */
#pragma once
// A clean game session in a program folder of its own, with an audio module over a
// recording device and the dialog windows' load steps installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio/audio.h"
#include "audio/fake_audio_device.h"
#include "core/forms.h"
#include "core/paths.h"
#include "core/session_state.h"
#include "dialogs/craft_windows.h"
#include "dialogs/options_window.h"
#include "dialogs/skills_window.h"
#include "protocol/outgoing_capture.h"
#include "protocol/statistics_request.h"
#include "support/fake_clock.h"
#include "support/window_views.h"

namespace kal::test {

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The function-local static runs the installers once per process, however many tests set up.
    static const bool installed = [] {
      InstallOptionsWindowActions();
      InstallSkillsWindowActions();
      InstallCraftWindowActions();
      return true;
    }();
    (void)installed;
    root_ = std::filesystem::temp_directory_path() /
            ("kal_dialogs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removing first drops files an earlier run of the same test left behind.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "INIT");
    std::filesystem::create_directories(root_ / "Wav");
    std::filesystem::create_directories(root_ / "Midi");
    // One byte is enough for the files to exist; the options tests play "1.mid".
    std::ofstream(root_ / "Wav" / "click.Wav") << "x";
    std::ofstream(root_ / "Midi" / "1.mid") << "x";
    SetProgramFolder(root_);
    AssumeEveryWindowHasAView();
    Forms().UnloadAll();
    ResetSessionState();
    CancelStatisticsRequest();
    // Released before Initialize because the module is global and may still hold the previous
    // test's device. TearDown releases it again before `device_` is destroyed with the fixture.
    Audio().Release();
    ASSERT_TRUE(Audio().Initialize(&device_, root_ / "Wav", root_ / "Midi"));
  }
  void TearDown() override {
    CancelStatisticsRequest();
    Forms().UnloadAll();
    Audio().Release();
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path root_;
  FakeAudioDevice device_;
  // Starts at 10000 ms; the skills tests advance it past the statistics waits.
  FakeClock clock_{10000};
};

}  // namespace kal::test
