#pragma once
// The INI data files of weapons ("armas.dat"), shields ("escudos.dat") and name colours
// ("colores.dat"), with writers of the same layout.
#include <array>
#include <string>
#include <string_view>

#include "engine/grh.h"

namespace kal {

// Counts above this are refused (the file is then taken as empty).
inline constexpr long long kMaxEquipmentCount = 32767;

// [INIT] NumArmas and [ARMA<i>] Dir1..Dir4.
bool ReadWeapons(std::string_view ini, IndexedTable<WeaponInfo>& table);
std::string WriteWeapons(const IndexedTable<WeaponInfo>& table);
// [INIT] NumEscudos and [ESC<i>] Dir1..Dir4.
bool ReadShields(std::string_view ini, IndexedTable<ShieldInfo>& table);
std::string WriteShields(const IndexedTable<ShieldInfo>& table);
// [0]..[48], [CI] citizens (49), [CR] criminals (50); keys R, G, B.
void ReadColors(std::string_view ini, std::array<RgbColor, kCharColorCount>& colors);
std::string WriteColors(const std::array<RgbColor, kCharColorCount>& colors);

bool LoadWeapons();
bool LoadShields();
// Shows the missing-file message and leaves every colour black when the file is missing.
void LoadColors();

}  // namespace kal
