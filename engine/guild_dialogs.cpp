/*
 * Keeps one shared guild chat box. PushBackText cuts text into lines and hands each to AddLine,
 * which writes it after the last non-empty line and scrolls the box when full. PassTimer ages the
 * lines and clears expired ones. Draw shows the non-blank lines in order.
 */
#include "engine/guild_dialogs.h"

#include "core/text_encoding.h"
#include "engine/tile_engine.h"

namespace kal {

clsGuildDlg& GuildDialogs() {
  static clsGuildDlg dialogs;
  return dialogs;
}

int clsGuildDlg::Width(std::string_view text) const {
  // Until the engine has its device, an average bold glyph of the game font.
  IDrawDevice* device = Engine().Device;
  // Without a device each character counts 6 pixels, so "Hola" measures 24.
  return device ? device->TextWidth(text) : static_cast<int>(CharCount(text)) * 6;
}

void clsGuildDlg::PushBackText(std::string_view text) {
  std::string_view rest = text;
  for (;;) {
    std::string_view head = rest;
    // Cuts back to the last space while the head is too wide; with no space left the head stays
    // whole.
    while (Width(head) > kWrapWidth) {
      const size_t space = head.rfind(' ');
      if (space == std::string_view::npos) break;
      head = head.substr(0, space);
    }
    AddLine(std::string(head));
    // The whole rest fitted, so nothing is left to cut.
    if (head.size() >= rest.size()) return;
    rest = rest.substr(head.size() + 1);  // the space at the cut is dropped
  }
}

void clsGuildDlg::AddLine(std::string text) {
  int lastUsed = -1;
  for (int i = static_cast<int>(lines_.size()) - 1; i >= 0; --i) {
    if (!lines_[static_cast<size_t>(i)].Text.empty()) {
      lastUsed = i;
      break;
    }
  }
  // With five slots all in use the target is 5. The first line is dropped, the others move up, and
  // the text goes in the new last slot.
  size_t target = static_cast<size_t>(lastUsed + 1);
  if (target >= lines_.size()) {
    lines_.erase(lines_.begin());
    lines_.push_back({});
    target = lines_.size() - 1;
  }
  lines_[target] = {std::move(text), kLineLife};
}

void clsGuildDlg::PassTimer() {
  for (GuildLine& line : lines_) {
    // A line stays for its 7 periods, then is cleared on the next tick that finds its life at 0.
    if (line.Life > 0) --line.Life;
    else line.Text.clear();
  }
}

void clsGuildDlg::RemoveDialogs() {
  for (GuildLine& line : lines_) line = {};
}

void clsGuildDlg::Draw(const TextLineDrawer& draw) const {
  if (!Activo || !draw) return;
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view text = lines_[i].Text;
    if (text.find_first_not_of(' ') == std::string_view::npos) continue;
    // A leading 0x03 byte is removed before drawing.
    if (text.front() == '\x03') text.remove_prefix(1);
    // Line i is drawn at y = 605 + 10 * (i + 1), so the first line is at 615.
    draw(text, 260, 605 + 10 * static_cast<int>(i + 1), kColor);
  }
}

void clsGuildDlg::CantidadDialogos(uint8_t count) {
  if (count == 0) return;
  // Resizing keeps the first count lines and drops later ones, or adds empty slots.
  lines_.resize(count);
}

}  // namespace kal
