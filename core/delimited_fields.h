#pragma once
// Fields of a text split at a one-byte separator (server lists, "~" colour codes...).
#include <string>
#include <string_view>

namespace kal {

// Field `position` (from 1) of `text`. Positions past the last field wrap round to the
// first again (with n fields, n + 1 is field 1); 0 or less gives the whole text.
std::string GetDelimitedField(int position, std::string_view text, char separator);

// 0 for an empty text, otherwise the number of separators + 1.
int CountDelimitedFields(std::string_view text, char separator);

}  // namespace kal
