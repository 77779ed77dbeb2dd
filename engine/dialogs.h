#pragma once
// clsDialogs: what characters say, shown over their heads for a few seconds. Up to 100
// dialogs kept sorted by character index.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

struct OverheadDialog {
  std::vector<std::string> Lines;
  int16_t PosX = 0, PosY = 0;
  uint32_t StartTick = 0;
  int32_t LifeMs = 0;
  int16_t CharIndex = 0;
  uint32_t Color = 0;
  bool Placed = false;
};

// Draws one line of text at a pixel position in a colour.
using TextLineDrawer = std::function<void(std::string_view text, int x, int y, uint32_t color)>;

class clsDialogs {
 public:
  static constexpr int kMaxDialogs = 100;
  static constexpr int kLineChars = 18;

  void CreateDialog(std::string_view chat, int charIndex, uint32_t color);
  void UpdateDialogPos(int x, int y, int charIndex);
  // Draws the dialogs placed in this frame and drops the expired ones.
  void Render(const TextLineDrawer& draw);
  void RemoveDialog(int charIndex);
  void RemoveAllDialogs();

  float FontSize() const { return fontSize_; }
  void FontSize(float size) { fontSize_ = size; }

  const std::vector<OverheadDialog>& Items() const { return dialogs_; }
  const OverheadDialog* Find(int charIndex) const;

  // Lines of at most 18 characters; a short single line is centred with spaces.
  static std::vector<std::string> WrapText(std::string_view text);

 private:
  // Position of charIndex, or where it would be inserted (found = false).
  size_t Search(int charIndex, bool& found) const;

  std::vector<OverheadDialog> dialogs_;
  float fontSize_ = 8.25f;  // the main window's font
};

clsDialogs& OverheadDialogs();

}  // namespace kal
