/*
 * Checks the UTF-8 and Windows-1252 conversions and the case helpers, which work on whole
 * characters rather than bytes. Five code-page bytes with no assigned character survive a round
 * trip. A character the code page cannot hold becomes a question mark.
 */
#include "core/text_encoding.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

TEST(TextEncoding, UndefinedBytesRoundTrip) {
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte);
  }
}

TEST(TextEncoding, UnrepresentableBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1252("a\u4e2d"), "a?");
}

TEST(TextEncoding, CaseMappingUnderstandsAccents) {
  EXPECT_EQ(UpperCase("/contraseña"), "/CONTRASEÑA");
  EXPECT_EQ(LowerCase("ÁÉÍÓÚÜ"), "áéíóúü");
  EXPECT_TRUE(EqualsIgnoreCase("Init", "INIT"));
  // Counts and prefixes take each multi-byte character as one.
  EXPECT_EQ(CharCount("ñandú"), 5u);
  EXPECT_EQ(CharPrefix("ñandú", 2), "ña");
}

}  // namespace
}  // namespace kal
