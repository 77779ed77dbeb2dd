#pragma once
// Command lines that staff windows assemble from their boxes before handing them to
// ProcessTypedLine ("/CARCEL " + name + "@" + reason + "@" + minutes...).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kal {

// `word`, a space, then the fields joined by `separator` ('@' or ' '). Nothing when a
// field before the last contains the separator, or is empty in a blank-separated line:
// such a field would shift every field after it. The last field is free text.
std::optional<std::string> BuildStaffLine(std::string_view word, std::initializer_list<std::string_view> fields,
                                          char separator);

}  // namespace kal
