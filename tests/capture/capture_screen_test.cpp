/*
 * Tests the screenshot path with the clock and the screen grabber swapped for fixed ones: a
 * capture builds a time-stamped name, finds or makes the Screenshots folder under the program
 * folder, writes the picture as a JPEG and reports the outcome as one console line. The fixture
 * points the program folder at a temporary folder for each test and installs the time source and
 * grabber, then clears both in TearDown because they are process-wide hooks. Failures are expected
 * to end in a console line, never in an exception.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "capture/capture_screen.h"
#include "core/console.h"
#include "core/paths.h"
#include "decoded_jpeg.h"

namespace kal {
namespace {

namespace fs = std::filesystem;

// std::tm counts months from zero and years from 1900, so tm_mon 2 becomes month 03 in the
// expected file names.
std::tm FifthOfMarch2026() {
  std::tm t{};
  t.tm_mday = 5;
  t.tm_mon = 2;
  t.tm_year = 126;
  t.tm_hour = 14;
  t.tm_min = 7;
  t.tm_sec = 9;
  return t;
}

// 800 x 600, dark grey with a yellow band over the top 100 rows.
ScreenPicture GameWindowPicture() {
  // The band is the first 240000 bytes (800 pixels * 100 rows * 3 channels), because rows are
  // stored top row first.
  ScreenPicture p{800, 600, std::vector<uint8_t>(800 * 600 * 3, 40)};
  for (size_t i = 0; i < 800 * 100 * 3; i += 3) {
    p.Rgb[i] = 250;
    p.Rgb[i + 1] = 220;
    p.Rgb[i + 2] = 0;
  }
  return p;
}

class CaptureScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name in the folder keep parallel runs and separate tests from
    // sharing or deleting each other's files.
    folder_ = fs::temp_directory_path() /
              ("kal_capture_screen_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetProgramFolder(folder_);
    MainConsole().Clear();
    SetCaptureTimeSource(FifthOfMarch2026);
    SetScreenGrabber([] { return GameWindowPicture(); });
  }
  void TearDown() override {
    // Clearing both hooks keeps this fixture's fixed picture and time from reaching later tests,
    // including the grabbers that the failure test swaps in per case.
    SetScreenGrabber(nullptr);
    SetCaptureTimeSource(nullptr);
    MainConsole().Clear();
    fs::remove_all(folder_);
  }

  // The console's last line and its colour.
  static std::string LastLine() {
    const std::string text = MainConsole().Text();
    // Console lines are split by CRLF, so for "a\r\nb" this gives "b"; with no separator the whole
    // text is the last line.
    const size_t start = text.rfind("\r\n");
    return start == std::string::npos ? text : text.substr(start + 2);
  }
  static uint32_t LastColour() { return MainConsole().Runs().back().color; }

  fs::path folder_;
};

TEST(ScreenshotName, DayMonthYearThenTwentyFourHourTime) {
  EXPECT_EQ(ScreenshotFileName(FifthOfMarch2026()), "05-03-2026 14-07-09.jpg");
  std::tm late = FifthOfMarch2026();
  late.tm_mday = 31, late.tm_mon = 11, late.tm_hour = 23, late.tm_min = 59, late.tm_sec = 58;
  EXPECT_EQ(ScreenshotFileName(late), "31-12-2026 23-59-58.jpg");
}

TEST_F(CaptureScreenTest, FirstCaptureMakesTheFolderAndSavesThePicture) {
  ASSERT_FALSE(fs::exists(folder_ / "Screenshots"));
  CaptureScreen();
  const fs::path file = folder_ / "Screenshots" / "05-03-2026 14-07-09.jpg";
  ASSERT_TRUE(fs::is_regular_file(file));
  const auto jpeg = test::DecodeJpegFile(file);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 800);
  EXPECT_EQ(jpeg->height, 600);
  EXPECT_TRUE(test::Near(jpeg->At(400, 50), 250, 220, 0));
  EXPECT_TRUE(test::Near(jpeg->At(400, 500), 40, 40, 40));
  EXPECT_EQ(LastLine(), "Screen Capturada!");
  EXPECT_EQ(LastColour(), RGB(200, 200, 200));
  EXPECT_FALSE(MainConsole().Runs().back().bold);
}

TEST_F(CaptureScreenTest, MoreCapturesInTheSameSecondKeepEveryPicture) {
  for (int i = 0; i < 3; ++i) CaptureScreen();
  const fs::path folder = folder_ / "Screenshots";
  for (const char* name : {"05-03-2026 14-07-09.jpg", "05-03-2026 14-07-09 (2).jpg", "05-03-2026 14-07-09 (3).jpg"})
    EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
  // There must be exactly three files, so no later capture in the same second overwrote an earlier
  // one.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

TEST_F(CaptureScreenTest, AnExistingFolderIsFoundWhateverItsCase) {
  fs::create_directories(folder_ / "screenshots");
  CaptureScreen();
  EXPECT_TRUE(fs::is_regular_file(folder_ / "screenshots" / "05-03-2026 14-07-09.jpg"));
  EXPECT_FALSE(fs::exists(folder_ / "Screenshots"));
}

TEST_F(CaptureScreenTest, FailuresBecomeOneConsoleLine) {
  const struct {
    const char* what;
    bool blockFolder;
    bool grabber;
    ScreenPicture picture;
    const char* line;
  } cases[] = {
      {"no picture from the platform", false, false, {}, "481-Imagen no v\xC3\xA1lida"},
      {"a picture whose bytes are short", false, true, {800, 600, std::vector<uint8_t>(10)},
       "481-Imagen no v\xC3\xA1lida"},
      {"a file where the folder goes", true, true, GameWindowPicture(),
       "75-Error de acceso a la ruta o el archivo"},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder_ / "Screenshots");
    // A plain file with the folder's name makes creating the folder fail, which gives the
    // path-access error line.
    if (c.blockFolder) std::ofstream(folder_ / "Screenshots") << "x";
    if (c.grabber)
      SetScreenGrabber([picture = c.picture] { return picture; });
    else
      SetScreenGrabber([]() -> std::optional<ScreenPicture> { return std::nullopt; });
    // The text length before the call lets the search below look only at what this case added, so
    // an earlier success line is not counted.
    const size_t before = MainConsole().Text().size();
    EXPECT_NO_THROW(CaptureScreen()) << c.what;
    EXPECT_EQ(LastLine(), c.line) << c.what;
    EXPECT_EQ(LastColour(), RGB(200, 200, 200)) << c.what;
    EXPECT_EQ(MainConsole().Text().find("Capturada", before), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace kal
