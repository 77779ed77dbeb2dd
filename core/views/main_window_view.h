#pragma once
// What the game window shows of the player's state: the handlers set it, the window draws
// it. Each statistic label exists five times in the window; all five show the one text.
#include <array>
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
  bool SpellMacroOn = false;      // TrainingMacro
  bool WorkMacroOn = false;       // macrotrabajo
  std::array<bool, 3> Indicators{};  // ControlSM: 0 safe-mode, 1 and 2 the other switches
};

inline MainWindowView& MainView() {
  static MainWindowView view;
  return view;
}

}  // namespace kal
