#pragma once
// What is kept of a character between sessions.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kal::server {

// Slots the client can use an item from (26 is the gold pseudo-slot of its windows).
inline constexpr int kInventorySlots = 25;
inline constexpr int kBankSlots = 40;
inline constexpr int kAccountCharacterSlots = 8;
inline constexpr int16_t kMaxFreeSkillPoints = 10000;
inline constexpr uint8_t kMaxSkill = 100;
inline constexpr int kNewCharacterSkillPoints = 10;
inline constexpr int kSkillPointsPerLevel = 5;

struct InventorySlot {
  int16_t Object = 0;
  int16_t Amount = 0;
  bool Equipped = false;
};

struct CharacterRecord {
  int64_t Id = 0;
  int64_t AccountId = 0;
  int Slot = 0;  // 1..8 in the account's list
  std::string Name;
  uint8_t Class = 1, Race = 1, Gender = 1;
  int16_t Head = 1;
  uint8_t Level = 1;
  int32_t Exp = 0;
  int16_t Map = 1;
  uint8_t X = 50, Y = 50, Heading = 3;
  int16_t Health = 0, Mana = 0, Stamina = 0;
  int32_t Gold = 0;
  bool Dead = false;
  std::array<uint8_t, 5> Attributes{18, 18, 18, 18, 18};
  std::array<uint8_t, 22> Skills{};
  std::array<InventorySlot, kInventorySlots> Inventory{};
  std::vector<int16_t> Spells;
  std::array<InventorySlot, kBankSlots> Bank{};  // equipped is always false there
  int32_t BankGold = 0;
  uint8_t StaffRank = 0;  // 0 for players, 1..5 for staff; only `--grant` changes it
  int16_t FreeSkillPoints = 0;  // granted on level-up, spent on skills
};

}  // namespace kal::server
