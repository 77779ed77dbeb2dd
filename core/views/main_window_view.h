#pragma once
// What the game window shows of the player's state: the handlers set it, the window draws
// it. Each statistic label exists five times in the window; all five show the one text.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kal {

inline constexpr int kFullBarWidth = 97;

// Where the window's controls sit, in window pixels. The window's background picture is
// painted to this plan, so both must change together.
struct WindowSlot {
  int x, y, w, h;
};

namespace main_layout {
inline constexpr WindowSlot kMapView{16, 152, 544, 416};     // MainViewPic
inline constexpr WindowSlot kConsole{16, 8, 544, 118};       // RecTxt
inline constexpr WindowSlot kTalkBox{16, 130, 544, 19};      // SendTxt, SendRmstxt, SendGms
inline constexpr WindowSlot kName{584, 10, 180, 14};         // Label8
inline constexpr WindowSlot kMinimise{756, 8, 14, 14};       // lblMinimizar
inline constexpr WindowSlot kClose{774, 8, 14, 14};          // Cerrar
inline constexpr WindowSlot kLevel{584, 28, 110, 14};        // lvllbl, lblporclvl
inline constexpr WindowSlot kClan{584, 44, 200, 14};         // lblclan
// Health, mana and stamina: a bar and its numbers on each row.
inline constexpr int kBarsLeft = 640, kBarTextLeft = 742, kFirstBarTop = 64, kBarStep = 16, kBarHeight = 10;
inline constexpr int kCaptionLeft = 584, kValueLeft = 636, kSecondCaptionLeft = 696, kSecondValueLeft = 742;
inline constexpr int kHungerTop = 112, kGoldTop = 128, kAttributesTop = 144;
inline constexpr WindowSlot kGold{kValueLeft, kGoldTop, 100, 14};  // GldLbl, lblDropGold
inline constexpr WindowSlot kInventoryTab{584, 162, 100, 20};      // Label4
inline constexpr WindowSlot kSpellsTab{688, 162, 100, 20};         // Label7
inline constexpr WindowSlot kPanel{580, 186, 208, 232};            // InvEqu
inline constexpr WindowSlot kInventory{604, 196, 160, 192};        // picInv, 5 x 6 cells
inline constexpr WindowSlot kSafe{592, 396, 40, 16};               // IconoSeg
inline constexpr WindowSlot kDragSafe{640, 396, 40, 16};           // IconosegD
inline constexpr WindowSlot kOnline{720, 396, 60, 16};             // Label6
inline constexpr WindowSlot kSpellList{588, 196, 168, 180};        // hlst
inline constexpr WindowSlot kSpellUp{762, 196, 20, 20};            // cmdMoverHechi(1)
inline constexpr WindowSlot kSpellDown{762, 222, 20, 20};          // cmdMoverHechi(0)
inline constexpr WindowSlot kCast{588, 386, 110, 24};              // CmdLanzar
inline constexpr WindowSlot kSpellInfo{704, 386, 76, 24};          // cmdInfo
inline constexpr int kEquipmentTop = 426, kEquipmentStep = 16;     // lblWeapon... two rows
inline constexpr WindowSlot kClanChat{584, 462, 60, 20};           // CMSG
inline constexpr WindowSlot kPartyChat{650, 462, 60, 20};          // imgPMSG
// The shortcut captions: three columns, rows from kShortcutsTop; two staff rows follow.
inline constexpr int kShortcutsLeft = 584, kShortcutWidth = 66, kShortcutHeight = 16;
inline constexpr int kShortcutsTop = 490, kShortcutStep = 18, kShortcutRows = 3;
inline constexpr WindowSlot kMapName{16, 577, 240, 14};  // lblmapaname, Coord, under the map view
}  // namespace main_layout

struct MainWindowView {
  bool IsPlaying = false;

  std::string Name;  // Label8: the character's name, written on entering the game
  std::string Fps;   // lblFPS: the frame rate, written once a second while in game
  std::string SafeCaption, DragSafeCaption;  // IconoSeg, IconosegD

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

inline MainWindowView& MainView() {
  static MainWindowView view;
  return view;
}

// The level caption, or the experience percentage (which carries its own sign) while the
// pointer is over it.
inline std::string LevelLabelText(const MainWindowView& v, bool pointerOver) {
  return pointerOver ? v.ExpPercent : "Nivel " + v.Level;
}

}  // namespace kal
