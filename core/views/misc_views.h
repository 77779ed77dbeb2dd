#pragma once
// Small windows whose contents the server sets: account characters, crafting lists,
// character creation, the message window and the tip window.
#include <array>
#include <string>
#include <vector>

namespace kal {

struct AccountView {  // FrmCuenta
  std::vector<std::string> Characters;  // lstPjs
};

struct CraftingView {  // frmHerrero and frmCarp
  std::vector<std::string> SmithWeapons;  // frmHerrero.lstArmas
  std::vector<std::string> SmithArmours;  // frmHerrero.lstArmaduras
  std::vector<std::string> CarpenterItems;  // frmCarp.lstArmas
};

struct CharacterCreationView {  // frmCrearPersonaje
  std::array<std::string, 6> Attributes;  // lblAtributos(1..5)
  bool StatsStale = false;  // the window recomputes its totals (UpdateStats) when set
};

struct MessageView {  // frmMensaje
  std::string Text;  // msg
};

struct TipView {  // frmtip
  std::string Text;  // tip
  bool ShowNextTime = true;  // "Mostrar proxima vez", ticked whenever the window opens
};

inline AccountView& AccountWindow() {
  static AccountView view;
  return view;
}
inline CraftingView& CraftingWindows() {
  static CraftingView view;
  return view;
}
inline CharacterCreationView& CharacterCreationWindow() {
  static CharacterCreationView view;
  return view;
}
inline MessageView& MessageWindowView() {
  static MessageView view;
  return view;
}
inline TipView& TipWindow() {
  static TipView view;
  return view;
}

}  // namespace kal
