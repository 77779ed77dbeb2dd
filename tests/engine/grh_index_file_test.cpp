/*
 * Tests the reader and writer of the graphics index. IndexBytes builds a file in code: a leading
 * 32-bit 7, the highest index, then the records. ReadGrhIndex fills an IndexedTable and returns
 * false at the first record that breaks a rule, keeping the earlier ones. WriteGrhIndex must give
 * bytes that read back to the same graphics, and, when it is passed the same leading value, the
 * very bytes that were read.
 */
#include <gtest/gtest.h>

#include "engine/byte_reader.h"
#include "engine/grh_index_file.h"
#include "engine_test_support.h"

namespace kal {
namespace {

// A frame count of 1 makes a still with five values; any other count is written as an animation, a
// frame list followed by a speed.
struct Record {
  int32_t index;
  int16_t frames;
  std::vector<int32_t> values;  // still: file, sx, sy, w, h; animation: frame list
  float speed = 0;
};

// Each record is its index as i32 and its frame count as i16. A still then has the file as i32 and
// sx, sy, w and h as i16; an animation has each frame as i32 and then the speed as f32. Records
// with a zero or negative count therefore carry only the speed.
std::vector<uint8_t> IndexBytes(int32_t count, const std::vector<Record>& records) {
  ByteWriter out;
  out.I32(7);
  out.I32(count);
  for (const Record& r : records) {
    out.I32(r.index);
    out.I16(r.frames);
    if (r.frames == 1) {
      out.I32(r.values[0]);
      for (size_t i = 1; i < 5; ++i) out.I16(int16_t(r.values[i]));
    } else {
      for (int32_t f : r.values) out.I32(f);
      out.F32(r.speed);
    }
  }
  return out.Data();
}

TEST(GrhIndexFile, ReadsStillsAndAnimationsAndWritesThemBack) {
  // The stills are 64 x 96 pixels, which the test expects as 2 x 3 tiles. Animation 9 refers to
  // frames 1 and 2, both defined before it.
  const auto bytes = IndexBytes(10, {{1, 1, {5, 0, 32, 64, 96}},
                                     {2, 1, {5, 64, 32, 64, 96}},
                                     {9, 2, {1, 2}, 250.0f}});
  IndexedTable<GrhInfo> table("test");
  ASSERT_TRUE(ReadGrhIndex(bytes, table));
  // Last follows the count in the header, 10, not the highest record, 9.
  ASSERT_EQ(table.Last(), 10);
  const GrhInfo& still = *table.Find(1);
  EXPECT_EQ(still.TileWidth, 2.0f);
  EXPECT_EQ(still.TileHeight, 3.0f);
  EXPECT_EQ(still.Frames, std::vector<int32_t>{1});
  const GrhInfo& anim = *table.Find(9);
  EXPECT_EQ(anim.NumFrames, 2);
  // The animation takes its pixel size from its first frame but keeps file 0.
  EXPECT_EQ(anim.PixelWidth, 64);
  EXPECT_EQ(anim.FileNum, 0);
  EXPECT_EQ(anim.Speed, 250.0f);
  EXPECT_EQ(table.Find(5)->NumFrames, 0);  // never defined: stays zero

  EXPECT_EQ(WriteGrhIndex(table, 7), bytes);
}

TEST(GrhIndexFile, RecordsThatBreakARuleEndTheLoadKeepingEarlierOnes) {
  const Record good{1, 1, {5, 0, 0, 32, 32}};
  struct Case {
    const char* name;
    int32_t count;
    Record bad;
  };
  // Each case follows a valid record 1 with one bad record. The read must fail, yet record 1 stays
  // loaded. "forward reference" names frame 4, which no record has defined.
  const Case cases[] = {
      {"index 0", 10, {0, 1, {5, 0, 0, 32, 32}}},
      {"index above count", 10, {11, 1, {5, 0, 0, 32, 32}}},
      {"zero frames", 10, {2, 0, {}}},
      {"negative frames", 10, {2, -3, {}}},
      {"file 0", 10, {2, 1, {0, 0, 0, 32, 32}}},
      {"negative source", 10, {2, 1, {5, -1, 0, 32, 32}}},
      {"zero width", 10, {2, 1, {5, 0, 0, 0, 32}}},
      {"frame 0", 10, {3, 2, {1, 0}, 100}},
      {"frame above count", 10, {3, 2, {1, 11}, 100}},
      {"speed 0", 10, {3, 2, {1, 1}, 0}},
      {"forward reference", 10, {3, 2, {4, 1}, 100}},
  };
  for (const Case& c : cases) {
    IndexedTable<GrhInfo> table("test");
    EXPECT_FALSE(ReadGrhIndex(IndexBytes(c.count, {good, c.bad}), table)) << c.name;
    ASSERT_TRUE(table.Has(1)) << c.name;
    EXPECT_EQ(table.Find(1)->NumFrames, 1) << c.name;
  }
}

TEST(GrhIndexFile, ShortFilesAndHostileCountsFailWithoutAllocating) {
  IndexedTable<GrhInfo> table("test");
  EXPECT_FALSE(ReadGrhIndex({}, table));
  // Negative or huge counts are refused, and the table stays empty.
  EXPECT_FALSE(ReadGrhIndex(IndexBytes(-1, {}), table));
  EXPECT_FALSE(ReadGrhIndex(IndexBytes(0x7FFFFFFF, {}), table));
  EXPECT_EQ(table.Size(), 0u);

  // Cutting 3 bytes takes away the tail of record 2, so record 1 loads and slot 2 stays zero.
  auto truncated = IndexBytes(4, {{1, 1, {5, 0, 0, 32, 32}}, {2, 1, {5, 0, 0, 32, 32}}});
  truncated.resize(truncated.size() - 3);
  EXPECT_FALSE(ReadGrhIndex(truncated, table));
  EXPECT_EQ(table.Find(1)->NumFrames, 1);
  EXPECT_EQ(table.Find(2)->NumFrames, 0);

  // A huge frame count with few bytes behind it is refused before the frames are sized.
  EXPECT_FALSE(ReadGrhIndex(IndexBytes(4, {{1, 32000, {1}, 1}}), table));
  // The same table, after the failed reads, still accepts a count of 0 with no records as a valid
  // empty file.
  EXPECT_TRUE(ReadGrhIndex(IndexBytes(0, {}), table));
}

// Files the reader takes in an order the index order would not give back: each is read,
// written and read again into the same graphics.
TEST(GrhIndexFile, WhatWasReadWritesBackWhateverTheRecordOrder) {
  struct Case {
    const char* name;
    std::vector<Record> records;
  };
  // The reader resolves a frame against what it has read so far, so the file order matters. In the
  // third case the second record for graphic 1 replaces the still, leaving 1 and 2 as animations
  // that start with each other.
  const Case cases[] = {
      {"animation below the graphic it starts with", {{8, 1, {5, 0, 0, 64, 32}}, {3, 2, {8, 8}, 100}}},
      {"animation of an animation, both below their frames",
       {{9, 1, {5, 0, 0, 32, 96}}, {4, 2, {9, 9}, 100}, {2, 3, {4, 9, 4}, 50}}},
      {"graphic defined twice: two animations start with each other",
       {{1, 1, {5, 0, 0, 64, 64}}, {2, 2, {1, 1}, 100}, {1, 2, {2, 2}, 200}}},
  };
  for (const Case& c : cases) {
    IndexedTable<GrhInfo> table("test");
    ASSERT_TRUE(ReadGrhIndex(IndexBytes(10, c.records), table)) << c.name;
    IndexedTable<GrhInfo> again("test");
    // The file is written with the default leading value and read into a fresh table. Every slot
    // from 1 to 10 is compared, undefined ones included.
    ASSERT_TRUE(ReadGrhIndex(WriteGrhIndex(table), again)) << c.name;
    for (int32_t index = 1; index <= 10; ++index) {
      const GrhInfo& a = *table.Find(index);
      const GrhInfo& b = *again.Find(index);
      EXPECT_EQ(b.NumFrames, a.NumFrames) << c.name << " graphic " << index;
      EXPECT_EQ(b.Frames, a.Frames) << c.name << " graphic " << index;
      EXPECT_EQ(b.FileNum, a.FileNum) << c.name << " graphic " << index;
      EXPECT_EQ(b.PixelWidth, a.PixelWidth) << c.name << " graphic " << index;
      EXPECT_EQ(b.PixelHeight, a.PixelHeight) << c.name << " graphic " << index;
      EXPECT_EQ(b.Speed, a.Speed) << c.name << " graphic " << index;
    }
  }
}

}  // namespace
}  // namespace kal
