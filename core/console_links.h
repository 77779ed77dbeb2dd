#pragma once
// Which console texts open as links: http://, https:// and www. addresses only, without
// control characters or blanks, at most 1024 characters.
#include <string>
#include <string_view>

namespace kal {

inline constexpr size_t kMaxConsoleLink = 1024;

bool IsConsoleLink(std::string_view text);
// The address to open: "www." links get "http://" in front.
std::string ConsoleLinkTarget(std::string_view link);

}  // namespace kal
