#pragma once
// Checks of typed command arguments. A number is an optional sign followed by ASCII digits,
// and its value must fit the field it is meant for.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kal {

enum class NumberKind { Byte, Integer, Long, Trigger };

// The value of `text` when it is a number inside the range of `kind`.
std::optional<int64_t> ParseNumberArg(std::string_view text, NumberKind kind);
bool IsNumberArg(std::string_view text, NumberKind kind);

// Four parts separated by ".", each a valid Byte.
std::optional<std::array<uint8_t, 4>> IpToBytes(std::string_view text);
bool IsIpArg(std::string_view text);

// The text before and after its first "-"; without a "-", before is empty and after is
// the whole text.
std::pair<std::string, std::string> SplitAtFirstDash(std::string_view text);

}  // namespace kal
