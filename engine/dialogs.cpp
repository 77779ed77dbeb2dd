/*
 * Overhead dialogs are kept sorted by CharIndex, and every lookup goes through Search, a binary
 * search. Each frame, DrawCharacter calls UpdateDialogPos, which marks a dialog as placed. Render
 * then draws only the placed dialogs, clears the flag and drops any dialog whose LifeMs has passed
 * since StartTick. Creating or removing a dialog also sets or clears the character's LastSpeech.
 */
#include "engine/dialogs.h"

#include <cmath>

#include "core/clock.h"
#include "core/text_encoding.h"
#include "engine/characters.h"

namespace kal {
namespace {

void SetLastSpeech(int charIndex, std::string_view chat) {
  if (!IsValidCharIndex(charIndex)) return;
  Character& c = CharacterAt(charIndex);
  if (!c.DisplayName.empty()) c.LastSpeech = std::string(chat);
}

}  // namespace

clsDialogs& OverheadDialogs() {
  static clsDialogs dialogs;
  return dialogs;
}

// Returns the lower bound, the first entry not below charIndex. For example, with indices {3, 7,
// 9}, searching 8 returns 2 with found false.
size_t clsDialogs::Search(int charIndex, bool& found) const {
  size_t low = 0, high = dialogs_.size();
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (dialogs_[mid].CharIndex < charIndex) low = mid + 1;
    else high = mid;
  }
  found = low < dialogs_.size() && dialogs_[low].CharIndex == charIndex;
  return low;
}

const OverheadDialog* clsDialogs::Find(int charIndex) const {
  bool found = false;
  const size_t at = Search(charIndex, found);
  return found ? &dialogs_[at] : nullptr;
}

// Splits on single spaces at code points, so a multi-byte letter counts as one and two spaces in a
// row give an empty word. A word longer than 18 stays whole on its own line.
std::vector<std::string> clsDialogs::WrapText(std::string_view text) {
  const std::u32string all = Utf8ToCodePoints(text);
  std::vector<std::u32string> lines;
  size_t start = 0;
  bool first = true;
  // Using <= still takes a last word after a trailing space; empty text gives one empty line.
  while (start <= all.size()) {
    size_t end = all.find(U' ', start);
    if (end == std::u32string::npos) end = all.size();
    const std::u32string word = all.substr(start, end - start);
    if (first) lines.push_back(word);
    else if (lines.back().size() + 1 + word.size() <= kLineChars) lines.back() += U' ' + word;
    else lines.push_back(word);
    first = false;
    start = end + 1;
  }
  // For example, "hola" is 4 code points: (18 - 4) / 2 + 1 = 8 leading spaces.
  if (lines.size() == 1 && all.size() < kLineChars) {
    lines[0].insert(0, (kLineChars - all.size()) / 2 + 1, U' ');
  }
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const std::u32string& line : lines) out.push_back(CodePointsToUtf8(line));
  return out;
}

void clsDialogs::CreateDialog(std::string_view chat, int charIndex, uint32_t color) {
  bool found = false;
  const size_t at = Search(charIndex, found);
  if (!found) {
    // A new speaker is dropped once 100 dialogs exist; an existing speaker's dialog is still
    // replaced.
    if (dialogs_.size() >= kMaxDialogs) return;
    dialogs_.insert(dialogs_.begin() + static_cast<std::ptrdiff_t>(at), OverheadDialog{});
  }
  OverheadDialog& d = dialogs_[at];
  d.CharIndex = static_cast<int16_t>(charIndex);
  d.Color = color;
  d.Placed = false;
  d.StartTick = GetTickCount();
  d.Lines = WrapText(chat);
  // For example, a 20-character chat lives 100 * 20 + 5000 = 7000 ms.
  d.LifeMs = 100 * static_cast<int32_t>(CharCount(chat)) + 5000;
  SetLastSpeech(charIndex, chat);
}

void clsDialogs::UpdateDialogPos(int x, int y, int charIndex) {
  bool found = false;
  const size_t at = Search(charIndex, found);
  if (!found) return;
  OverheadDialog& d = dialogs_[at];
  d.PosX = static_cast<int16_t>(x - 27);
  d.PosY = static_cast<int16_t>(y - 3 * (static_cast<int>(d.Lines.size()) - 1));
  d.Placed = true;
}

void clsDialogs::Render(const TextLineDrawer& draw) {
  const uint32_t now = GetTickCount();
  size_t i = 0;
  while (i < dialogs_.size()) {
    OverheadDialog& d = dialogs_[i];
    // The subtraction is done in uint32_t, so the age stays right when the tick counter wraps.
    if (static_cast<int64_t>(now - d.StartTick) >= d.LifeMs) {
      // RemoveDialog erases position i, so i is not advanced: the next dialog has moved into it.
      RemoveDialog(d.CharIndex);
      continue;
    }
    if (d.Placed) {
      const float lines = static_cast<float>(d.Lines.size());
      // The first line rises fontSize + 2 per extra line above PosY. For example, with size 8.25
      // and 2 lines it sits at PosY - 10.25, and the lines then step down fontSize + 5 apart.
      float y = d.PosY - (fontSize_ + 2) * (lines - 1);
      for (const std::string& line : d.Lines) {
        if (draw) draw(line, d.PosX, static_cast<int>(std::lround(y)), d.Color);
        y += fontSize_ + 5;
      }
      // With the flag cleared, a character not drawn next frame keeps its dialog hidden but still
      // ageing.
      d.Placed = false;
    }
    ++i;
  }
}

void clsDialogs::RemoveDialog(int charIndex) {
  // LastSpeech is cleared even when the character has no dialog.
  if (IsValidCharIndex(charIndex)) CharacterAt(charIndex).LastSpeech.clear();
  bool found = false;
  const size_t at = Search(charIndex, found);
  if (found) dialogs_.erase(dialogs_.begin() + static_cast<std::ptrdiff_t>(at));
}

void clsDialogs::RemoveAllDialogs() { dialogs_.clear(); }

}  // namespace kal
