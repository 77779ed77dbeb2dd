#pragma once
// A typed line cut into its command word and arguments.
#include <string>
#include <string_view>
#include <vector>

namespace kal {

struct TypedLine {
  std::string Line;  // as typed
  std::string Word;  // before the first space, trimmed and upper-cased; " " when empty
  std::string Rest;  // after the first space, unchanged; empty without a space
  bool HasArgs = false;  // Rest holds something other than spaces
  std::vector<std::string> Args;  // Rest split at every single space
  size_t ArgCount = 0;  // Args.size() when the line has a space, else 0
};

TypedLine SplitTypedLine(std::string_view line);

}  // namespace kal
