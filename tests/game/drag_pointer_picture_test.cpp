// The drag pointer's picture: which bitmap and part a graphic gives, and that it is kept.
#include <gtest/gtest.h>

#include "engine/grh_tables_loader.h"
#include "game/drag_pointer_picture.h"

namespace kal {
namespace {

TEST(DragPointerPicture, FromTheGraphicsFirstFrameAndKeptForTheRun) {
  // Resets the shared graphics table so that numbers 40, 41, 50 and 59 can be looked up; 59 keeps
  // no bitmap and 99 lies outside the table, so both must give null.
  LoadableGrhData().Reset(1, 60);
  GrhInfo& still = *LoadableGrhData().Find(40);
  still.FileNum = 7;
  still.SourceX = 10;
  still.SourceY = 20;
  still.PixelHeight = 16;  // no width of its own: one inventory cell
  GrhInfo& animated = *LoadableGrhData().Find(50);
  animated.NumFrames = 2;
  animated.Frames = {41, 42};
  animated.FileNum = 8;
  LoadableGrhData().Find(41)->FileNum = 9;
  LoadableGrhData().Find(41)->PixelWidth = 24;
  // Pictures are kept for the whole run, so the count is taken as a baseline; only the two
  // graphics that resolve should add to it.
  const size_t before = DragPointerCount();

  const DragPointerPicture* p = DragPointerFor(40);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->FileNum, 7);
  EXPECT_EQ(p->SourceX, 10);
  EXPECT_EQ(p->SourceY, 20);
  // The graphic sets no width, so it gets the 32 of one inventory cell, while its own height of 16
  // is used.
  EXPECT_EQ(p->Width, 32);
  EXPECT_EQ(p->Height, 16);
  // The animated graphic's own FileNum of 8 is passed over: its first frame, 41, gives bitmap 9
  // and width 24.
  const DragPointerPicture* a = DragPointerFor(50);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->FileNum, 9) << "the first frame's bitmap";
  EXPECT_EQ(a->Width, 24);
  EXPECT_EQ(DragPointerFor(59), nullptr) << "a graphic without a bitmap";
  EXPECT_EQ(DragPointerFor(99), nullptr) << "an unknown graphic";
  EXPECT_EQ(DragPointerFor(-1), nullptr);
  // The three failed lookups add nothing, so only 40 and 50 are kept.
  EXPECT_EQ(DragPointerCount(), before + 2);

  // Changing the graphic after its picture is made must not touch the kept picture, and the same
  // pointer comes back.
  still.FileNum = 12;
  EXPECT_EQ(DragPointerFor(40), p);
  EXPECT_EQ(p->FileNum, 7) << "kept as first made";
  EXPECT_EQ(DragPointerCount(), before + 2);
  // Empties the shared table so these entries do not reach later tests.
  LoadableGrhData().Clear();
}

}  // namespace
}  // namespace kal
