/*
 * Decides which console texts are links and which address a link opens.
 */
#include "core/console_links.h"

#include <gtest/gtest.h>

#include <string>

namespace kal {
namespace {

TEST(ConsoleLinks, OnlyPlainWebAddressesAreLinks) {
  struct Case {
    std::string text;
    bool link;
  };
  const Case cases[] = {
      {"http://kalvoria.example/foro", true},
      {"HTTPS://kalvoria.example", true},
      {"www.kalvoria.example", true},
      {"http://", false},
      {"ftp://kalvoria.example", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"http://a b", false},
      {"http://a\tb", false},
      {"http://a\x7f", false},
      {"http://a\nrm -rf", false},
      {"http://" + std::string(1024 - 7, 'a'), true},
      {"http://" + std::string(1024 - 6, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsConsoleLink(c.text), c.link) << c.text.substr(0, 40);
  EXPECT_EQ(ConsoleLinkTarget("www.kalvoria.example"), "http://www.kalvoria.example");
  EXPECT_EQ(ConsoleLinkTarget("https://kalvoria.example"), "https://kalvoria.example");
}

}  // namespace
}  // namespace kal
