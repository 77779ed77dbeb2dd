#pragma once
// Lists that travel in one text field, and the event modality names.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

// The items of `text` in order; an empty text is one empty item. The default separator
// is the NUL character.
std::vector<std::string> SplitList(std::string_view text, char separator = '\0');

// Item `index` of the list, or the empty text past its end (never wraps around).
const std::string& ListItem(const std::vector<std::string>& items, size_t index);

// "CastleMode", "DagaRusa"... by number; any other number the empty text.
const std::string& ModalityName(int number);

// Latin letters in capitals, accented ones included.
std::string Capitals(std::string_view text);

}  // namespace kal
