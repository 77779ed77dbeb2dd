#pragma once
// The game session's state: what the server tells the client about the player and the
// world around him. Reset in one place, at the start and at the end of a game.
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "core/views/inventory_grid.h"

namespace kal {

struct TilePosition {
  int32_t X = 0;
  int32_t Y = 0;
};

struct AccountCharacter {
  std::string Name;
  uint8_t Class = 0;
  uint8_t Race = 0;
  uint8_t Level = 0;
  uint8_t Unused = 0;  // sent by the server, kept, never shown
};

struct MerchantItem : SlotItem {
  uint8_t FirstFlag = 0;
  uint8_t SecondFlag = 0;
};

struct KillCountValues {
  int32_t First = 0, Second = 0, Third = 0;
  int16_t Fourth = 0;
  std::string ClassName;
  int32_t Sixth = 0;
};

inline constexpr int kInventorySlots = 30;
inline constexpr int kBankSlots = 40;
inline constexpr int kMerchantSlots = 30;
inline constexpr int kSpellSlots = 35;
inline constexpr int kSkillSlots = 22;
inline constexpr int kAttributeCount = 5;
inline constexpr int kCraftListSize = 100;

struct SessionState {
  // World and position.
  bool LoggedIn = false;
  bool NamesVisible = false;
  bool ClanTagVisible = false;
  std::string MapName;
  TilePosition UserPosition;
  bool UnderRoof = false;
  bool UserHasClan = false;

  // Movement and display switches the server controls.
  bool UserSailing = false;
  bool UserMounted = false;
  uint8_t MountSpeed = 0;  // tenths
  bool MovementPaused = false;
  bool MovementHeld = false;
  bool UserImmobilized = false;
  bool UserStationary = false;
  bool LocalStepSuppressed = false;
  bool UserBlind = false;
  bool UserDumb = false;
  uint8_t UserInvisible = 0;
  int32_t ExchangePoints = 0;
  std::array<AccountCharacter, 8> AccountCharacterList{};

  // Statistics.
  int16_t HealthMax = 0, HealthNow = 0;
  int16_t ManaMax = 0, ManaNow = 0;
  int16_t StaminaMax = 0, StaminaNow = 0;
  int32_t GoldCarried = 0;
  uint8_t CharLevel = 0;
  int32_t ExpToNextLevel = 0;
  int32_t ExpNow = 0;
  uint8_t WaterMax = 0, WaterNow = 0, FoodMax = 0, FoodNow = 0;
  uint8_t CharStrength = 0, CharAgility = 0;
  std::array<uint8_t, kAttributeCount + 1> CharAttributes{};  // 1..5
  std::array<uint8_t, kSkillSlots + 1> CharSkills{};          // 1..22
  std::array<uint8_t, kSkillSlots + 1> CharSkillProgress{};   // 1..22
  uint8_t CharClass = 0;
  int16_t UnassignedSkillPoints = 0;
  bool UserCombatMode = false;
  bool UserDead = false;
  std::array<int32_t, 7> Reputation{};
  KillCountValues KillCounts;
  bool SkillsReceived = false, AttributesReceived = false, FameReceived = false;

  // Inventory, spells, bank and merchant.
  InventoryGrid Inventory{kInventorySlots};
  std::array<int16_t, kSpellSlots + 1> CharSpells{};  // 1..35
  uint8_t EquippedWeaponSlot = 0, EquippedArmourSlot = 0;
  uint8_t EquippedShieldSlot = 0, EquippedHelmetSlot = 0;
  std::array<SlotItem, kBankSlots + 1> BankItems{};          // 1..40
  std::array<MerchantItem, kMerchantSlots + 1> MerchantItems{};  // 1..30

  // Trade, travel and work.
  bool Trading = false;
  bool Traveling = false;
  std::string TradePartnerName;
  uint8_t PendingAction = 0;
  int16_t LastCraftedObject = 0;
  std::array<int16_t, kCraftListSize + 1> SmithWeaponIndexes{};
  std::array<int16_t, kCraftListSize + 1> SmithArmorIndexes{};
  std::array<int16_t, kCraftListSize + 1> CarpenterIndexes{};

  // Chat and console.
  int16_t LastNpcDescChar = 0;
  uint32_t PingSentAt = 0;  // 0: no ping outstanding, a new one may be sent
  // The send ticks of the pings not yet answered, oldest first. The ping timer clears
  // PingSentAt so a new ping may go before a slow reply; replies come in order, so each
  // still finds the tick of its own ping.
  std::deque<uint32_t> PingsUnanswered;
  bool TakeScreenshot = false;  // the next frame takes a picture
};

SessionState& Session();

// Back to the state of a client that has not yet entered a game.
void ResetSessionState();

}  // namespace kal
