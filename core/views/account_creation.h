#pragma once
// frmCrearPersonaje's state beside the rolled attributes the server fills
// (CharacterCreationView): the choices, the race modifiers from "\Init\CharInfo.dat" and
// what the modifier and final columns show.
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "core/game_tables_fixed.h"
#include "core/ini_file.h"
#include "core/paths.h"
#include "core/views/account_checks.h"
#include "core/views/misc_views.h"

namespace kal {

inline constexpr const char* kRaceModifiersFile = "\\Init\\CharInfo.dat";
inline constexpr std::array<std::string_view, 5> kAttributeNames = {
    "Fuerza", "Agilidad", "Inteligencia", "Carisma", "Constitucion"};
// A modifier beyond this is a damaged file, read as 0.
inline constexpr int kMostRaceModifier = 100;

using RaceModifierTable = std::array<std::array<int, 5>, kRaceCount + 1>;  // [race][attribute]

struct CreationExtras {
  std::string txtNombre;
  int classPosition = -1;  // lstProfesion, -1 when nothing is chosen
  int racePosition = -1;   // lstRaza
  int genderPosition = -1;  // lstGenero
  RaceModifierTable modifiers{};
  std::array<std::string, 5> lblModRaza;
  std::array<std::string, 5> lblAtributoFinal;
  std::string lblHelp;
};

inline CreationExtras& CreationWindowState() {
  static CreationExtras view;
  return view;
}

inline int ModifierValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || value < -kMostRaceModifier || value > kMostRaceModifier) return 0;
  (void)end;
  return value;
}

// Section "MODRAZA", key: race name without spaces, then the attribute name.
inline RaceModifierTable ReadRaceModifiers() {
  RaceModifierTable table{};
  const std::filesystem::path file = ResolvePath(kRaceModifiersFile);
  for (int race = 1; race <= kRaceCount; ++race) {
    std::string key;
    for (char c : RaceName(race))
      if (c != ' ') key.push_back(c);
    for (size_t a = 0; a < kAttributeNames.size(); ++a)
      table[static_cast<size_t>(race)][a] =
          ModifierValue(ReadIniValue(file, "MODRAZA", key + std::string(kAttributeNames[a])));
  }
  return table;
}

// UpdateStats: with a race chosen, the modifier column shows its modifiers and the final
// column the rolled value plus the modifier.
inline void UpdateCreationStats(CreationExtras& state, const CharacterCreationView& rolled) {
  const int race = state.racePosition + 1;
  if (race < 1 || race > kRaceCount) return;
  for (size_t i = 0; i < 5; ++i) {
    const int modifier = state.modifiers[static_cast<size_t>(race)][i];
    state.lblModRaza[i] = ModifierText(modifier);
    state.lblAtributoFinal[i] = std::to_string(AttributeFromCaption(rolled.Attributes[i + 1]) + modifier);
  }
}

}  // namespace kal
