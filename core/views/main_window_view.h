#pragma once
// What the game window shows of the player's state: the handlers set it, the window draws
// it. Each statistic label exists five times in the window; all five show the one text.
#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

namespace kal {

inline constexpr int kFullBarWidth = 97;

struct MainWindowView {
  bool IsPlaying = false;

  std::string Health, Mana, Stamina;  // lblVida, lblMana, lblEnergia
  int HealthBar = 0, ManaBar = 0, StaminaBar = 0;  // Hpshp, MANShp, STAShp widths
  std::string Level;       // lvllbl
  std::string ExpPercent;  // lblporclvl
  std::string Food, Water; // Lblham, lblsed
  std::string Gold;        // GldLbl
  uint32_t GoldColor = 0;
  std::string Strength, Agility;  // lblStrg, lblDext
  uint32_t StrengthColor = 0, AgilityColor = 0;
  std::string Weapon, Armour, Shield, Helmet;  // lblWeapon, lblarmor, lblShielder, lblhelm
  std::string Clan;     // lblclan
  std::string Coord;    // "Mapa 1 [50,50]"
  std::string MapName;  // lblmapaname
  std::vector<std::string> SpellList;  // hlst

  bool SkillStarLit = false;
  bool CrosshairPointer = false;  // waiting for a click on the target of an action
  bool SpellMacroOn = false;      // TrainingMacro runs; the window keeps it current
};

// Actions of the game window that the server can trigger; the window installs them.
struct MainWindowActions {
  std::function<void()> DesactivarMacroHechizos;
  std::function<void()> DesactivarMacroTrabajo;
  std::function<void(int indicator, bool on)> ControlSM;
};

inline MainWindowView& MainView() {
  static MainWindowView view;
  return view;
}

inline MainWindowActions& MainWindowHooks() {
  static MainWindowActions actions;
  return actions;
}

}  // namespace kal
