/*
 * Stores a console as a list of styled runs, plus a cached character count and a revision counter.
 * Append merges text into the last run when the style matches, and otherwise opens a new run.
 * DropFirstLine trims bytes from the front across runs and then recounts. AddToConsole enforces
 * the 1000-character cap and the leading line break before it calls Append.
 */
#include "core/console.h"

#include "core/text_encoding.h"

namespace kal {

std::string ConsoleModel::Text() const {
  std::string text;
  for (const ConsoleRun& run : runs_) text += run.text;
  return text;
}

void ConsoleModel::Clear() {
  runs_.clear();
  characters_ = 0;
  ++revision_;
}

void ConsoleModel::Recount() {
  characters_ = 0;
  // A trim can cut a run in the middle, so the count is rebuilt from every run rather than
  // adjusted.
  for (const ConsoleRun& run : runs_) characters_ += CharCount(run.text);
}

void ConsoleModel::Append(std::string_view text, const uint32_t* color, bool bold, bool italic) {
  // A given colour becomes the current one, and later appends without a colour keep using it.
  if (color) currentColor_ = *color;
  // The revision changes even for empty text, since a colour change alone is a change.
  ++revision_;
  if (text.empty()) return;
  if (!runs_.empty()) {
    ConsoleRun& last = runs_.back();
    // Text in the same colour and style extends the last run, which keeps the number of runs
    // small.
    if (last.color == currentColor_ && last.bold == bold && last.italic == italic) {
      last.text += text;
      characters_ += CharCount(text);
      return;
    }
  }
  runs_.push_back({std::string(text), currentColor_, bold, italic});
  characters_ += CharCount(text);
}

void ConsoleModel::DropFirstLine() {
  if (runs_.empty()) return;
  const std::string all = Text();
  const size_t crlf = all.find("\r\n");
  // Bytes to drop: through the LF, or the first whole character.
  size_t drop = crlf == std::string::npos ? CharPrefix(all, 1).size() : crlf + 2;
  while (drop > 0 && !runs_.empty()) {
    ConsoleRun& first = runs_.front();
    // E.g. dropping 7 bytes from runs of 5 and 10 bytes removes the first run and erases 2 bytes
    // from the second.
    if (first.text.size() <= drop) {
      drop -= first.text.size();
      runs_.erase(runs_.begin());
    } else {
      first.text.erase(0, drop);
      drop = 0;
    }
  }
  Recount();
  ++revision_;
}

ConsoleModel& MainConsole() {
  static ConsoleModel console;
  return console;
}

void AddToConsole(ConsoleModel& console, std::string_view text, int red, int green, int blue,
                  bool bold, bool italic, bool newline) {
  // The limit is checked before appending, and only one line goes per call, so the count can stay
  // above 1000.
  if (console.CharacterCount() > 1000) console.DropFirstLine();
  const uint32_t color = RGB(red, green, blue);
  // With red at -1, green and blue are ignored.
  const uint32_t* chosen = red == -1 ? nullptr : &color;
  std::string line;
  // An empty console gets no leading break.
  if (console.CharacterCount() > 0 && newline) line = "\r\n";
  line += text;
  console.Append(line, chosen, bold, italic);
}

}  // namespace kal
