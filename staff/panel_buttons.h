#pragma once
// frmPanelGm's buttons, one table per kind of button: those that send at once, those that
// act on the panel's user, those that ask for a text or a number, those that ask for a
// confirmation, those that build a command line for the typed-line parser, and captions
// without an action.
#include <functional>
#include <string_view>
#include <vector>

namespace kal {

enum class PanelTab : uint8_t { Message, Info, Player, Me, World, Admin };
inline constexpr int kPanelTabCount = 6;
inline constexpr std::string_view kPanelTabCaptions[kPanelTabCount] = {"Mensajes", "Información", "Jugador",
                                                                        "Yo",       "Mundo",       "Admin"};

struct PanelButton {
  std::string_view caption;
  PanelTab tab;
  std::function<void()> press;  // reads the panel's user box when it needs it
};

// Every button of the panel, tab by tab in the tables' order.
const std::vector<PanelButton>& PanelButtons();

// The refresh button, also pressed as the panel loads: asks for the user list at once.
void RefreshPanelUsers();

}  // namespace kal
