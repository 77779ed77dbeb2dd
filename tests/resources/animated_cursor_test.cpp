/*
 * Tests DecodeAnimatedCursor on files that AniFile builds from an AniLayout. The default layout
 * decodes to two frames played in three steps, and FrameAt turns elapsed milliseconds into the
 * frame shown at that moment. The second test breaks one thing at a time and expects an empty
 * cursor each time.
 */
#include "resources/animated_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cursor_file_builder.h"

namespace kal {
namespace {

using test::AniFile;
using test::AniLayout;
using test::CursorFileBytes;

TEST(AnimatedCursor, FramesStepsAndRates) {
  const AnimatedCursor cursor = DecodeAnimatedCursor(AniFile({}));
  ASSERT_EQ(cursor.frames.size(), 2u);
  ASSERT_EQ(cursor.steps.size(), 3u);
  // The default layout puts frame 1's hot spot outside its picture, and the decoder moves it back
  // inside.
  EXPECT_EQ(cursor.frames[1].hotX, 1) << "a hot spot outside the picture is kept inside";
  EXPECT_EQ(cursor.frames[1].hotY, 0);
  // A frame is identified by the red value of its first pixel. The 550 ms row lands on red 20
  // again after the third step, which shows that times past the last step loop back to the start.
  const struct {
    uint64_t ms;
    uint8_t red;
  } shown[] = {{0, 10}, {99, 10}, {100, 20}, {299, 20}, {300, 10}, {400, 10}, {550, 20}};
  for (const auto& s : shown) EXPECT_EQ(cursor.FrameAt(s.ms).rgba[0], s.red) << s.ms << " ms";

  AniLayout plain;  // no order, no rates: each frame once at the header's rate
  // With attributes 1 and no sequence or rate list, the steps come straight from the frame order,
  // each lasting the header's 100 ms.
  plain.attributes = 1, plain.steps = 2, plain.rates.clear(), plain.sequence.clear();
  const AnimatedCursor simple = DecodeAnimatedCursor(AniFile(plain));
  ASSERT_EQ(simple.steps.size(), 2u);
  EXPECT_EQ(simple.steps[1].frame, 1u);
  EXPECT_EQ(simple.steps[1].ms, 100u);
}

// A broken file yields Empty() rather than a partial cursor, whether it is cut, mislabelled,
// inconsistent or empty.
TEST(AnimatedCursor, MalformedFilesGiveNothing) {
  const std::string good = AniFile({});
  auto with = [](auto change) {
    AniLayout l;
    change(l);
    return AniFile(l);
  };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut short", good.substr(0, good.size() - 3)},
      {"not an animated cursor", std::string(good).replace(8, 4, "AVI ")},
      {"a step names a missing frame", with([](AniLayout& l) { l.sequence = {0, 2, 0}; })},
      {"fewer frames than declared", with([](AniLayout& l) { l.frames = 3; })},
      {"frames held as raw bitmaps", with([](AniLayout& l) { l.attributes = 2; })},
      {"no steps", with([](AniLayout& l) { l.steps = 0; })},
      {"fewer rates than steps", with([](AniLayout& l) { l.rates = {6}; })},
      {"a damaged frame", with([](AniLayout& l) { l.icons[1] = l.icons[1].substr(0, 30); })},
      {"a chunk larger than the file", std::string(good).replace(16, 4, std::string("\xFF\xFF\x00\x00", 4))},
      {"nothing", ""},
  };
  for (const auto& c : cases) EXPECT_TRUE(DecodeAnimatedCursor(c.bytes).Empty()) << c.what;
}

}  // namespace
}  // namespace kal
