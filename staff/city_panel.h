#pragma once
// frmPanelGMS: teleports to the cities and the two client-integrity requests.
#include <cstdint>
#include <string_view>

namespace kal {

struct CityTeleport {
  std::string_view caption;
  int16_t map;
  uint8_t x, y;
};

inline constexpr CityTeleport kCityTeleports[] = {
    {"Dovidiriro", 1, 50, 50},          {"Nix", 34, 26, 72},
    {"Banderbill", 59, 43, 49},         {"Lindos", 62, 71, 41},
    {"Arghal", 151, 40, 48},            {"Dungeon Marabel", 115, 45, 91},
    {"Ciudad Oscura", 185, 53, 22},     {"Sala Teleports", 197, 49, 44},
    {"Dungeon Newbie", 168, 50, 57},    {"Fuerte Pretoriano", 196, 35, 30},
    {"Isla Veriil", 98, 46, 52},        {"Mapa GM", 194, 26, 33},
    {"Dungeon Magma", 175, 50, 50},
};

// Takes the staff member himself there (nothing for a user without a staff rank).
void TeleportToCity(const CityTeleport& city);

// "/CAPTIONS" and "/VERPROCESO", on the user box when it is not empty.
void AskCaptions();
void AskProcesses();
// "Activar Global" and the item-drop switch.
void ActivateGlobalChat();
void SwitchItemDrops();

}  // namespace kal
