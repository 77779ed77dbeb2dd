#include "core/delimited_fields.h"

#include <cstddef>

namespace kal {

int CountDelimitedFields(std::string_view text, char separator) {
  if (text.empty()) return 0;
  int count = 1;
  for (char c : text)
    if (c == separator) ++count;
  return count;
}

std::string GetDelimitedField(int position, std::string_view text, char separator) {
  if (position <= 0) return std::string(text);
  // Searching past the last separator starts over at the beginning, so positions cycle
  // with the number of fields; taking the remainder keeps huge positions cheap.
  const int fields = CountDelimitedFields(text, separator);
  if (fields <= 1) return std::string(text);
  int wanted = (position - 1) % fields;
  size_t start = 0;
  while (wanted-- > 0) start = text.find(separator, start) + 1;
  const size_t end = text.find(separator, start);
  return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

}  // namespace kal
