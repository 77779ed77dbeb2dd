/*
 * Tests the bitmap and JPEG writing behind screenshots: a cDIBSection is filled from an RGB
 * ScreenPicture, SaveJpeg encodes it to a file, and decoded_jpeg.h reads the file back to check
 * colours and orientation. Each fixture test works in its own temporary folder. The error cases
 * check that the bitmap refuses bad sizes and that a failed save throws a CaptureError carrying
 * its number and message.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "capture/capture_error.h"
#include "capture/dib_section.h"
#include "capture/jpeg_file.h"
#include "decoded_jpeg.h"

namespace kal {
namespace {

namespace fs = std::filesystem;

// Four quadrants: red top left, green top right, blue bottom left, white bottom right.
ScreenPicture Quadrants(int width, int height) {
  ScreenPicture p{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* px = p.Rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      const bool right = x >= width / 2, bottom = y >= height / 2;
      // Red is set in the top-left and bottom-right quadrants, green in both right quadrants and
      // blue in the bottom half, so the bottom right comes out 255,255,255.
      px[0] = (!bottom && !right) || (bottom && right) ? 255 : 0;
      px[1] = (!bottom && right) || (bottom && right) ? 255 : 0;
      px[2] = bottom ? 255 : 0;
    }
  return p;
}

class JpegFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("kal_capture_jpeg_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST(DibSection, RowsArePaddedBottomRowFirstInBlueGreenRed) {
  // The pixels are 1 to 18 in RGB order, top row first: the top row holds 1 to 9 and the bottom
  // row 10 to 18.
  ScreenPicture p{3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}};
  cDIBSection dib;
  ASSERT_TRUE(dib.CreateFromPicture(p));
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  // Three pixels take 9 bytes, which round up to a multiple of 4 to give 12. The expected bits put
  // the bottom row first, each pixel reversed to BGR and followed by three zero pad bytes.
  ASSERT_EQ(dib.BytesPerScanLine(), 12);
  const std::vector<uint8_t> bits(dib.DIBSectionBitsPtr(), dib.DIBSectionBitsPtr() + 24);
  EXPECT_EQ(bits, (std::vector<uint8_t>{12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,  //
                                        3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0}));
}

TEST(DibSection, RefusesSizesAndByteCountsThatDoNotHoldTogether) {
  cDIBSection dib;
  // Four pixels need 12 bytes, so 11 is refused, and the failed call leaves Width at 0.
  EXPECT_FALSE(dib.CreateFromPicture({2, 2, std::vector<uint8_t>(11)}));
  EXPECT_EQ(dib.Width(), 0);
  EXPECT_FALSE(dib.CreateFromPicture({0, 5, {}}));
  EXPECT_FALSE(dib.CreateFromPicture({-1, -1, std::vector<uint8_t>(3)}));
  EXPECT_FALSE(dib.Create(cDIBSection::kMaxSide + 1, 1));
  EXPECT_TRUE(dib.Create(4, 1));
  // Four pixels fill exactly 12 bytes, already a multiple of 4, so the row has no padding.
  EXPECT_EQ(dib.BytesPerScanLine(), 12);
}

TEST_F(JpegFile, DecodesBackUprightWithItsColours) {
  // 37 pixels make rows of 111 bytes padded to 112.
  for (int width : {37, 40}) {
    cDIBSection dib;
    ASSERT_TRUE(dib.CreateFromPicture(Quadrants(width, 30)));
    const fs::path file = folder_ / ("q" + std::to_string(width) + ".jpg");
    SaveJpeg(dib, file, 90);
    const auto jpeg = test::DecodeJpegFile(file);
    ASSERT_TRUE(jpeg) << width;
    ASSERT_EQ(jpeg->width, width);
    ASSERT_EQ(jpeg->height, 30);
    // The sample points stay at least 4 pixels from the edges and from the quadrant borders, where
    // JPEG blurs colours. For width 37 the split is at x 18 and right is 32.
    const int left = 4, right = width - 5, top = 4, bottom = 25;
    EXPECT_TRUE(test::Near(jpeg->At(left, top), 255, 0, 0)) << width;
    EXPECT_TRUE(test::Near(jpeg->At(right, top), 0, 255, 0)) << width;
    EXPECT_TRUE(test::Near(jpeg->At(left, bottom), 0, 0, 255)) << width;
    EXPECT_TRUE(test::Near(jpeg->At(right, bottom), 255, 255, 255)) << width;
  }
}

TEST_F(JpegFile, AReplacedFileKeepsItsTimesAndPermissions) {
  const fs::path file = folder_ / "shot.jpg";
  std::ofstream(file) << "old";
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  const timespec times[2] = {{946684800, 123000000}, {978307200, 456000000}};  // 2000, 2001
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

  cDIBSection dib;
  ASSERT_TRUE(dib.CreateFromPicture(Quadrants(16, 16)));
  SaveJpeg(dib, file, 50);

  // Only the access time's seconds are compared, while the modification time must keep its
  // nanoseconds too.
  struct stat st{};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_atim.tv_sec, times[0].tv_sec);
  EXPECT_EQ(st.st_mtim.tv_sec, times[1].tv_sec);
  EXPECT_EQ(st.st_mtim.tv_nsec, times[1].tv_nsec);
  const auto jpeg = test::DecodeJpegFile(file);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 16);
}

TEST_F(JpegFile, AFolderThatCannotHoldTheFileRaisesTheEncoderError) {
  // A regular file stands where the path needs a folder, so the save cannot create its file.
  std::ofstream(folder_ / "plain") << "not a folder";
  cDIBSection dib;
  ASSERT_TRUE(dib.CreateFromPicture(Quadrants(8, 8)));
  try {
    SaveJpeg(dib, folder_ / "plain" / "shot.jpg", 90);
    FAIL() << "no error";
  } catch (const CaptureError& e) {
    EXPECT_EQ(e.Number(), 26001);
    EXPECT_STREQ(e.what(), "No se pudo Guarrdar el JPG1");
  }
  // An empty bitmap cannot be encoded either.
  try {
    SaveJpeg(cDIBSection{}, folder_ / "empty.jpg", 90);
    FAIL() << "no error";
  } catch (const CaptureError& e) {
    EXPECT_EQ(e.Number(), 26001);
    EXPECT_STREQ(e.what(), "No se pudo Guarrdar el JPG1");
  }
  // The failed encode leaves no file behind.
  EXPECT_FALSE(fs::exists(folder_ / "empty.jpg"));
}

}  // namespace
}  // namespace kal
