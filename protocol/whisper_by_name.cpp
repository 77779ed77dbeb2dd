/*
 * Finds a visible character by the name it shows and whispers to that character's index. Index 0
 * stands for "no match" in both functions.
 */
#include "protocol/whisper_by_name.h"

#include <string>

#include "core/text_encoding.h"
#include "engine/characters.h"
#include "protocol/chat_writers.h"

namespace kal {

int16_t FindCharacterByName(std::string_view name) {
  if (name.empty()) return 0;
  std::string wanted(name);
  for (char& c : wanted) {
    if (c == '+') c = ' ';
  }
  wanted = UpperCase(wanted);
  // Example: "john+doe" becomes "JOHN DOE", which matches "John Doe <Clan>" through the prefix
  // "JOHN DOE <".
  const std::string tagged = wanted + " <";
  const int16_t last = HighestCharIndex();
  // The scan stops at the first invalid index, even if that index is below `last`.
  for (int16_t index = 1; index <= last && IsValidCharIndex(index); ++index) {
    const Character& c = CharacterAt(index);
    if (!c.InUse) continue;
    const std::string shown = UpperCase(c.DisplayName);
    // The lowest matching index wins.
    if (shown == wanted || shown.starts_with(tagged)) return index;
  }
  return 0;
}

void WhisperByName(std::string_view name, std::string_view text) {
  const int16_t index = FindCharacterByName(name);
  if (index != 0) WriteWhisper(index, text);
}

}  // namespace kal
