#pragma once
// Whispering to a visible character by name.
#include <cstdint>
#include <string_view>

namespace kal {

// The first character in view whose upper-cased name is `name` (with every "+" read as a
// space, any letter case), or starts with it followed by " <" (a clan tag); 0 when none.
int16_t FindCharacterByName(std::string_view name);

// Sends `text` as a whisper to that character; does nothing for an empty name or when
// nobody matches.
void WhisperByName(std::string_view name, std::string_view text);

}  // namespace kal
