/*
 * Joins a command word and fields into one typed line: ("/CARCEL", {"NICK","spam","30"}, '@')
 * gives "/CARCEL NICK@spam@30".
 */
#include "protocol/staff_line.h"

namespace kal {

std::optional<std::string> BuildStaffLine(std::string_view word, std::initializer_list<std::string_view> fields,
                                          char separator) {
  std::string line(word);
  line += ' ';
  size_t left = fields.size();
  for (std::string_view field : fields) {
    // Counting down marks the last field, which is exempt from both checks. With no fields, the
    // result is just the word and a space.
    const bool last = --left == 0;
    if (!last) {
      if (field.find(separator) != std::string_view::npos) return std::nullopt;
      if (separator == ' ' && field.empty()) return std::nullopt;
    }
    line += field;
    if (!last) line += separator;
  }
  return line;
}

}  // namespace kal
