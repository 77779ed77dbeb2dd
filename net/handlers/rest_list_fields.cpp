/*
 * Helpers for the list fields of server messages: splitting separated text, reading an item that
 * may be missing, naming tournament modalities and upper-casing names.
 */
#include "net/handlers/rest_list_fields.h"

#include <array>

namespace kal {

// Always returns at least one item. An empty text gives one empty item, "a--b" gives "a", "" and
// "b", and a trailing separator adds an empty last item.
std::vector<std::string> SplitList(std::string_view text, char separator) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    items.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  items.emplace_back(text.substr(start));
  return items;
}

const std::string& ListItem(const std::vector<std::string>& items, size_t index) {
  // Out-of-range reads return this static empty string, so the returned reference stays valid
  // after the call.
  static const std::string kEmpty;
  return index < items.size() ? items[index] : kEmpty;
}

const std::string& ModalityName(int number) {
  static const std::array<std::string, 11> kNames = {
      "", "CastleMode", "DagaRusa", "DeathMatch", "Aracnus", "HombreLobo", "Minotauro",
      "Busqueda", "Unstoppable", "Invasion", "Enfrentamientos"};
  // Numbers 1..10 pick a name, and 0 or anything outside that range gives the empty entry.
  return number >= 1 && number <= 10 ? kNames[static_cast<size_t>(number)] : kNames[0];
}

std::string Capitals(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Only ASCII a to z are raised, and every other single byte passes through unchanged.
    if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < text.size()) {
      // Two-byte Latin-1 letters: lower case 0xE0..0xFE (but not the division sign).
      const unsigned char next = static_cast<unsigned char>(text[i + 1]);
      out += static_cast<char>(c);
      // The second byte drops by 0x20, so the pair 0xC3 0xA1 becomes 0xC3 0x81. A 0xC3 that is the
      // last byte is copied as it is.
      out += static_cast<char>(next >= 0xA0 && next <= 0xBE && next != 0xB7 ? next - 0x20 : next);
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace kal
