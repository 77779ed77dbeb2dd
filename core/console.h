#pragma once
// A rich-text console: runs of coloured, bold or italic text. Line breaks are "\r\n"
// inside the runs, as the console's text has them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

// Colours are red + 256 * green + 65536 * blue.
constexpr uint32_t RGB(int red, int green, int blue) {
  return static_cast<uint32_t>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

struct ConsoleRun {
  std::string text;  // UTF-8
  uint32_t color = 0;
  bool bold = false;
  bool italic = false;
};

class ConsoleModel {
 public:
  const std::vector<ConsoleRun>& Runs() const { return runs_; }
  std::string Text() const;
  size_t CharacterCount() const { return characters_; }
  uint32_t CurrentColor() const { return currentColor_; }
  // Bumped on every change, so views know when to scroll to the end.
  uint64_t Revision() const { return revision_; }
  void Clear();

  // Appends styled text; the text's colour is `color`, or the current one when absent.
  void Append(std::string_view text, const uint32_t* color, bool bold, bool italic);
  // Drops everything up to and including the first "\r\n" (the first character when
  // there is none).
  void DropFirstLine();

 private:
  void Recount();
  std::vector<ConsoleRun> runs_;
  size_t characters_ = 0;
  uint32_t currentColor_ = 0;
  uint64_t revision_ = 0;
};

// The game window's console, RecTxt.
ConsoleModel& MainConsole();

// Appends text to a console. red = -1 keeps the current colour. A console of more than
// 1000 characters first loses its oldest line; with newline, a non-empty console gets
// "\r\n" before the text.
void AddToConsole(ConsoleModel& console, std::string_view text, int red, int green, int blue,
                  bool bold, bool italic, bool newline);

}  // namespace kal
