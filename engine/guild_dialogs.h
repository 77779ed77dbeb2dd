#pragma once
// clsGuildDlg: the last lines of guild chat, shown at the bottom left of the view and
// aged by the game window's one-second timer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs.h"

namespace kal {

struct GuildLine {
  std::string Text;
  uint8_t Life = 0;  // timer periods left
};

class clsGuildDlg {
 public:
  static constexpr int kWrapWidth = 500;
  static constexpr uint8_t kLineLife = 7;
  static constexpr uint32_t kColor = 65280;  // green

  clsGuildDlg() : lines_(5) {}

  // Adds a text, cut at spaces into lines no wider than the view allows (measured in the
  // main window's font by the engine's drawing device); a part without spaces stays whole
  // however wide it is.
  void PushBackText(std::string_view text);
  void PassTimer();
  void RemoveDialogs();
  void Draw(const TextLineDrawer& draw) const;

  bool Activo = true;
  uint8_t CantidadDialogos() const { return static_cast<uint8_t>(lines_.size()); }
  // 0 is ignored; otherwise lines that still fit are kept.
  void CantidadDialogos(uint8_t count);

  const std::vector<GuildLine>& Lines() const { return lines_; }

 private:
  void AddLine(std::string text);
  int Width(std::string_view text) const;

  std::vector<GuildLine> lines_;
};

clsGuildDlg& GuildDialogs();

}  // namespace kal
