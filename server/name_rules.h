#pragma once
// What account and character names, passwords and e-mail addresses may look like.
#include <string_view>

namespace kal::server {

// 3..20 letters or digits, no spaces.
bool ValidAccountName(std::string_view utf8);
// 3..20 letters and single inner spaces; no digits, no tag characters.
bool ValidCharacterName(std::string_view utf8);
// 4..30 characters without control characters.
bool ValidSecret(std::string_view utf8);
bool ValidEmail(std::string_view utf8);

}  // namespace kal::server
