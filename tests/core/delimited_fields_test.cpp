/*
 * Picks and counts separator-delimited fields, and maps a value in [0, 1) onto an integer range.
 */
#include "core/delimited_fields.h"

#include <gtest/gtest.h>

#include "core/random_range.h"

namespace kal {
namespace {

// Positions past the field count wrap round: with 3 fields, 7 gives field (7−1) mod 3 + 1 = 1.
// Zero or a negative position returns the whole text. With 2 fields, 2147483647 gives "a".
// Adjacent separators give an empty field.
TEST(DelimitedFields, FieldsByPosition) {
  struct Case {
    int position;
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {1, "a-b-c", "a"},  {2, "a-b-c", "b"},   {3, "a-b-c", "c"},
      {4, "a-b-c", "a"},  {5, "a-b-c", "b"},   {7, "a-b-c", "a"},  // wraps round
      {0, "a-b-c", "a-b-c"}, {-3, "a-b-c", "a-b-c"},
      {1, "abc", "abc"},  {5, "abc", "abc"},   // no separator: its own field everywhere
      {1, "", ""},        {2, "-", ""},        {1, "a--b", "a"},
      {2, "a--b", ""},    {3, "a--b", "b"},    {2, "a-", ""},
      {2147483647, "a-b", "a"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetDelimitedField(c.position, c.text, '-'), c.field) << c.position << " " << c.text;
}

// A lone separator gives two empty fields. The NUL-separated list is built with an explicit length
// of 12, because a plain literal would end at the first NUL.
TEST(DelimitedFields, CountsAndNulSeparator) {
  EXPECT_EQ(CountDelimitedFields("", ','), 0);
  EXPECT_EQ(CountDelimitedFields("x", ','), 1);
  EXPECT_EQ(CountDelimitedFields(",", ','), 2);
  EXPECT_EQ(CountDelimitedFields("a,b,,c", ','), 4);
  const std::string list("uno\0dos\0tres", 12);
  EXPECT_EQ(CountDelimitedFields(list, '\0'), 3);
  EXPECT_EQ(GetDelimitedField(3, list, '\0'), "tres");
}

TEST(RandomRange, ScalesAndRoundsHalvesToEven) {
  struct Case {
    int low, high;
    double unit;
    int expected;
  };
  const Case cases[] = {
      {0, 1, 0.5, 0},  {0, 3, 0.5, 2},  {0, 5, 0.5, 2},   {1, 4, 0.5, 2},  // 2.5 -> 2
      {1, 4, 0.0, 1},  {1, 4, 0.99, 4}, {1, 4, 0.1666, 1}, {1, 4, 0.17, 2},
      {10, 10, 0.7, 10}, {5, 1, 0.5, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaleToRange(c.low, c.high, c.unit), c.expected) << c.low << " " << c.high << " " << c.unit;
}

// seen is indexed by the value itself, so it has five entries. Only 2 and 3 have to appear in the
// 400 draws.
TEST(RandomRange, StaysWithinBounds) {
  bool seen[5] = {};
  for (int i = 0; i < 400; ++i) {
    const int v = RandomInRange(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    seen[v] = true;
  }
  EXPECT_TRUE(seen[2] && seen[3]);
}

}  // namespace
}  // namespace kal
