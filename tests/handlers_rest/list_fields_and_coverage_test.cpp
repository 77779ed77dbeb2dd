/*
 * Checks the list helpers that the rest handlers use to split and label fields, and checks that
 * registering all handlers covers exactly the expected message ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/dispatch.h"
#include "net/handlers/register_all_handlers.h"
#include "net/handlers/rest_list_fields.h"

namespace kal::test {
namespace {

using namespace std::string_literals;

TEST(ListFields, SplitKeepsEmptyItemsAndOrder) {
  struct Case {
    std::string text;
    char separator;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"", '\0', {""}},
      {"uno", '\0', {"uno"}},
      {"uno\0dos"s, '\0', {"uno", "dos"}},
      {"\0\0"s, '\0', {"", "", ""}},
      {"a-b-", '-', {"a", "b", ""}},
      {"a-b", ',', {"a-b"}},
      {"x|y", '|', {"x", "y"}},
      {"#c", '#', {"", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitList(c.text, c.separator), c.items) << c.text;
}

TEST(ListFields, ItemPastTheEndIsEmptyNotTheFirst) {
  const std::vector<std::string> items = {"a", "b"};
  EXPECT_EQ(ListItem(items, 1), "b");
  // An index past the end gives an empty string.
  EXPECT_EQ(ListItem(items, 2), "");
  EXPECT_EQ(ListItem({}, 0), "");
}

TEST(ListFields, ModalityNames) {
  const std::pair<int, std::string> cases[] = {
      {0, ""},          {1, "CastleMode"}, {2, "DagaRusa"},        {7, "Busqueda"},
      {10, "Enfrentamientos"}, {11, ""},  {-1, ""}, {255, ""}};
  for (const auto& [number, name] : cases) EXPECT_EQ(ModalityName(number), name) << number;
}

TEST(ListFields, CapitalsIncludeAccentedLetters) {
  EXPECT_EQ(Capitals("elfo oscuro"), "ELFO OSCURO");
  EXPECT_EQ(Capitals("gnomo ñandú é"), "GNOMO ÑANDÚ É");
  // Letters with accents are upper-cased, but a symbol such as ÷ is kept.
  EXPECT_EQ(Capitals("a÷b"), "A÷B");
}

// Ids 1-5, 7-103, 106-112 and 114-142 carry messages; nothing else has a handler.
TEST(HandlerTable, EveryServerMessageIdHasAHandler) {
  // Clearing before and after keeps registrations from leaking between tests.
  ClearHandlers();
  RegisterAllHandlers();
  int handled = 0;
  for (int id = 0; id < 256; ++id) {
    const bool used = (id >= 1 && id <= 5) || (id >= 7 && id <= 103) || (id >= 106 && id <= 112) ||
                      (id >= 114 && id <= 142);
    EXPECT_EQ(HandlerFor(static_cast<uint8_t>(id)) != nullptr, used) << id;
    handled += HandlerFor(static_cast<uint8_t>(id)) != nullptr;
  }
  // Counted from the ranges: 5 + 97 + 7 + 29 = 138.
  EXPECT_EQ(handled, 138);
  ClearHandlers();
}

}  // namespace
}  // namespace kal::test
