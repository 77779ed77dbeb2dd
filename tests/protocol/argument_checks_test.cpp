/*
 * Tests the pure checks used on typed command arguments: number validation by kind, dotted IPv4
 * text to four bytes, splitting at the first dash, and building a staff command line from fields
 * joined by a separator.
 */
#include <gtest/gtest.h>

#include "protocol/argument_checks.h"
#include "protocol/staff_line.h"

namespace kal {
namespace {

// Accepted text is an optional sign followed by ASCII digits only, with no spaces, exponent,
// decimal point or hex prefix. The value must fall inside the kind's range, leading zeros don't
// count against it, and a huge number is refused rather than wrapping.
TEST(ArgumentChecks, NumbersAreSignAndDigitsInsideTheirRange) {
  const struct {
    const char* text;
    NumberKind kind;
    bool valid;
  } cases[] = {
      {"0", NumberKind::Byte, true},         {"255", NumberKind::Byte, true},
      {"256", NumberKind::Byte, false},      {"-1", NumberKind::Byte, false},
      {"+7", NumberKind::Byte, true},        {"-0", NumberKind::Byte, true},
      {"", NumberKind::Byte, false},         {"-", NumberKind::Integer, false},
      {"1e3", NumberKind::Integer, false},   {" 5", NumberKind::Integer, false},
      {"5 ", NumberKind::Integer, false},    {"1.5", NumberKind::Integer, false},
      {"&H10", NumberKind::Integer, false},  {"-32768", NumberKind::Integer, true},
      {"32768", NumberKind::Integer, false}, {"2147483647", NumberKind::Long, true},
      {"-2147483648", NumberKind::Long, true}, {"2147483648", NumberKind::Long, false},
      {"99999999999999999999999", NumberKind::Long, false},
      {"000000000000000000000012", NumberKind::Byte, true},
      {"6", NumberKind::Trigger, true},      {"7", NumberKind::Trigger, false},
      {"\xD9\xA3", NumberKind::Byte, false},  // a non-ASCII digit
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumberArg(c.text, c.kind), c.valid) << c.text;
  // ParseNumberArg gives the value itself, and the lowest Integer parses without overflowing.
  EXPECT_EQ(ParseNumberArg("-32768", NumberKind::Integer), -32768);
}

TEST(ArgumentChecks, IpToBytes) {
  using Ip = std::array<uint8_t, 4>;
  EXPECT_EQ(IpToBytes("1.2.3.4"), (Ip{1, 2, 3, 4}));
  EXPECT_EQ(IpToBytes("255.0.0.255"), (Ip{255, 0, 0, 255}));
  // Each bad text breaks one rule: a part count other than four, a part above 255, an empty part,
  // a letter, or a trailing space. IsIpArg must refuse the same texts.
  for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1..3.4", "1.2.3.", ".1.2.3", "a.b.c.d",
                          "1.2.3.4 ", "...."}) {
    EXPECT_FALSE(IpToBytes(bad)) << bad;
    EXPECT_FALSE(IsIpArg(bad)) << bad;
  }
}

TEST(ArgumentChecks, SplitAtFirstDash) {
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(SplitAtFirstDash("ana-a@b.c"), (P{"ana", "a@b.c"}));
  EXPECT_EQ(SplitAtFirstDash("a-b-c"), (P{"a", "b-c"}));
  EXPECT_EQ(SplitAtFirstDash("-x"), (P{"", "x"}));
  EXPECT_EQ(SplitAtFirstDash("x-"), (P{"x", ""}));
  // Without a dash the whole text lands in the second half and the first is empty.
  EXPECT_EQ(SplitAtFirstDash("nodash"), (P{"", "nodash"}));
  EXPECT_EQ(SplitAtFirstDash(""), (P{"", ""}));
}

// A separator inside any field but the last is refused, because it would shift the fields after
// it. The last field may hold it, as the /BAN reason and the /BANIP words show. With a space as
// separator, a name with a space or an empty name is refused.
TEST(StaffLine, ANameThatWouldShiftTheFieldsIsRefused) {
  EXPECT_EQ(BuildStaffLine("/CARCEL", {"Ana", "spam", "30"}, '@'), "/CARCEL Ana@spam@30");
  EXPECT_EQ(BuildStaffLine("/BAN", {"Ana Maria", "por bot@x"}, '@'), "/BAN Ana Maria@por bot@x");
  EXPECT_EQ(BuildStaffLine("/BAN", {"Ana@x", "bot"}, '@'), std::nullopt);
  EXPECT_EQ(BuildStaffLine("/CARCEL", {"Ana", "sp@m", "30"}, '@'), std::nullopt);
  EXPECT_EQ(BuildStaffLine("/TELEP", {"Ana", "1", "50", "50"}, ' '), "/TELEP Ana 1 50 50");
  EXPECT_EQ(BuildStaffLine("/TELEP", {"Ana Maria", "1", "50", "50"}, ' '), std::nullopt);
  EXPECT_EQ(BuildStaffLine("/TELEP", {"", "1", "50", "50"}, ' '), std::nullopt);
  EXPECT_EQ(BuildStaffLine("/BANIP", {"Ana", "bot de oro"}, ' '), "/BANIP Ana bot de oro");
}

}  // namespace
}  // namespace kal
