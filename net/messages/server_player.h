/*
 * Declares server messages about the player's own character: statistics, attributes and skills,
 * inventory, spell, bank and merchant slots, player trades and crafting lists. Each struct pairs a
 * fixed id with a Visit that lists its fields in wire order for whatever visitor walks them. The
 * inventory, bank and merchant slot messages send item details only when ObjIndex is above 0.
 * Crafting lists send a count and then hand that many entries to the visitor's List. Field-less
 * windows and closings come from KAL_EMPTY_SERVER_MESSAGE.
 */
#pragma once
// Server messages about the player's own state: statistics, inventory, spells, bank,
// merchant and player trades, and crafting.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/server_empty_message.h"

namespace kal {

struct MsgSetHealth {
  static constexpr uint8_t kId = 28;
  int16_t Value{};
  template <class V> void Visit(V& v) { v(Value); }
};

struct MsgSetMana {
  static constexpr uint8_t kId = 27;
  int16_t Value{};
  template <class V> void Visit(V& v) { v(Value); }
};

struct MsgSetStamina {
  static constexpr uint8_t kId = 26;
  int16_t Value{};
  template <class V> void Visit(V& v) { v(Value); }
};

struct MsgSetGold {
  static constexpr uint8_t kId = 29;
  int32_t Gold{};
  template <class V> void Visit(V& v) { v(Gold); }
};

struct MsgSetBankGold {
  static constexpr uint8_t kId = 30;
  int32_t Gold{};
  template <class V> void Visit(V& v) { v(Gold); }
};

struct MsgUpdateExp {
  static constexpr uint8_t kId = 31;
  int32_t Exp{};
  template <class V> void Visit(V& v) { v(Exp); }
};

struct MsgUpdateUserStats {
  static constexpr uint8_t kId = 56;
  int16_t HealthMax{}, HealthNow{}, ManaMax{}, ManaNow{}, StaminaMax{}, StaminaNow{};
  int32_t GoldCarried{};
  uint8_t CharLevel{};
  int32_t ExpToNextLevel{}, ExpNow{};
  uint8_t UserInvisible{};
  bool UserCombatMode{};
  int16_t CharIndex{};
  template <class V> void Visit(V& v) {
    v(HealthMax); v(HealthNow); v(ManaMax); v(ManaNow); v(StaminaMax); v(StaminaNow);
    v(GoldCarried); v(CharLevel); v(ExpToNextLevel); v(ExpNow); v(UserInvisible);
    v(UserCombatMode); v(CharIndex);
  }
};

struct MsgFoodAndWater {
  static constexpr uint8_t kId = 71;
  uint8_t WaterMax{}, WaterNow{}, FoodMax{}, FoodNow{};
  template <class V> void Visit(V& v) { v(WaterMax); v(WaterNow); v(FoodMax); v(FoodNow); }
};

struct MsgStrengthAndAgility {
  static constexpr uint8_t kId = 114;
  uint8_t Strength{}, Agility{};
  template <class V> void Visit(V& v) { v(Strength); v(Agility); }
};

struct MsgStrengthValue {
  static constexpr uint8_t kId = 115;
  uint8_t Strength{};
  template <class V> void Visit(V& v) { v(Strength); }
};

struct MsgAgilityValue {
  static constexpr uint8_t kId = 116;
  uint8_t Agility{};
  template <class V> void Visit(V& v) { v(Agility); }
};

struct MsgSkillPointsGranted {
  static constexpr uint8_t kId = 74;
  int16_t Points{};
  template <class V> void Visit(V& v) { v(Points); }
};

struct MsgAttributeValues {
  static constexpr uint8_t kId = 61;
  std::array<uint8_t, 5> Values{};
  template <class V> void Visit(V& v) { for (uint8_t& a : Values) v(a); }
};

struct MsgRolledAttributes {
  static constexpr uint8_t kId = 78;
  std::array<uint8_t, 5> Values{};
  template <class V> void Visit(V& v) { for (uint8_t& a : Values) v(a); }
};

struct MsgClassAndSkills {
  static constexpr uint8_t kId = 82;
  uint8_t Class{};
  std::array<uint8_t, 22> Skills{}, Progress{};
  template <class V> void Visit(V& v) {
    v(Class);
    // Skills and progress are interleaved per index: skill 0, progress 0, skill 1, progress 1, and
    // so on for all 22. That makes 44 bytes after Class.
    for (size_t i = 0; i < Skills.size(); ++i) { v(Skills[i]); v(Progress[i]); }
  }
};

struct MsgReputationValues {
  static constexpr uint8_t kId = 72;
  std::array<int32_t, 7> Values{};
  template <class V> void Visit(V& v) { for (int32_t& r : Values) v(r); }
};

struct MsgKillCounts {
  static constexpr uint8_t kId = 73;
  int32_t First{}, Second{}, Third{};
  int16_t Fourth{};
  uint8_t Class{};
  int32_t Sixth{};
  // Class sits between Fourth and Sixth on the wire, so the field order in Visit, not the grouping
  // by type, sets the layout.
  template <class V> void Visit(V& v) { v(First); v(Second); v(Third); v(Fourth); v(Class); v(Sixth); }
};

// The item fields that follow only when the object is above 0.
struct MsgInventorySlotSet {
  static constexpr uint8_t kId = 58;
  uint8_t Slot{};
  int16_t ObjIndex{}, Amount{};
  bool Equipped{};
  int16_t GrhIndex{};
  uint8_t ObjType{};
  int16_t MaxHit{}, MinHit{}, MaxDef{}, MinDef{};
  float Value{};
  template <class V> void Visit(V& v) {
    v(Slot); v(ObjIndex); v(Amount); v(Equipped);
    // Equipped is read even for an empty slot. An ObjIndex of 0 or below ends the message after
    // Equipped, and the item fields keep their zero defaults.
    if (ObjIndex > 0) { v(GrhIndex); v(ObjType); v(MaxHit); v(MinHit); v(MaxDef); v(MinDef); v(Value); }
  }
};

struct MsgSpellSlotSet {
  static constexpr uint8_t kId = 60;
  uint8_t Slot{};
  int16_t Spell{};
  std::string Name;
  template <class V> void Visit(V& v) { v(Slot); v(Spell); v(Name); }
};

struct MsgBankSlotSet {
  static constexpr uint8_t kId = 59;
  uint8_t Slot{};
  int16_t ObjIndex{}, Amount{};
  int16_t GrhIndex{};
  uint8_t ObjType{};
  int16_t MaxHit{}, MinHit{}, MaxDef{}, MinDef{};
  int32_t Value{};
  template <class V> void Visit(V& v) {
    v(Slot); v(ObjIndex); v(Amount);
    // Same condition as the inventory slot, but with no Equipped byte, and Value is an int32 here
    // where the inventory slot has a float.
    if (ObjIndex > 0) { v(GrhIndex); v(ObjType); v(MaxHit); v(MinHit); v(MaxDef); v(MinDef); v(Value); }
  }
};

struct MsgMerchantSlotSet {
  static constexpr uint8_t kId = 70;
  uint8_t Slot{};
  int16_t ObjIndex{}, Amount{};
  float Value{};
  uint8_t FirstFlag{}, SecondFlag{};
  int16_t GrhIndex{};
  uint8_t ObjType{};
  int16_t MaxHit{}, MinHit{}, MaxDef{}, MinDef{};
  template <class V> void Visit(V& v) {
    v(Slot); v(ObjIndex);
    // Unlike the inventory and bank slots, Amount is inside the condition, so an empty merchant
    // slot is only Slot and ObjIndex.
    if (ObjIndex > 0) {
      v(Amount); v(Value); v(FirstFlag); v(SecondFlag); v(GrhIndex); v(ObjType);
      v(MaxHit); v(MinHit); v(MaxDef); v(MinDef);
    }
  }
};

KAL_EMPTY_SERVER_MESSAGE(MerchantOpen, 16)
KAL_EMPTY_SERVER_MESSAGE(MerchantRefresh, 95)
KAL_EMPTY_SERVER_MESSAGE(MerchantClose, 14)

struct MsgBankOpen {
  static constexpr uint8_t kId = 17;
  int32_t Gold{};
  template <class V> void Visit(V& v) { v(Gold); }
};

KAL_EMPTY_SERVER_MESSAGE(BankRefresh, 96)
KAL_EMPTY_SERVER_MESSAGE(BankClose, 15)

struct MsgPlayerTradeOpen {
  static constexpr uint8_t kId = 20;
  std::string PartnerName;
  template <class V> void Visit(V& v) { v(PartnerName); }
};

struct MsgPlayerTradeSlot {
  static constexpr uint8_t kId = 97;
  uint8_t Slot{};
  int16_t ObjIndex{};
  int32_t Amount{};
  int16_t GrhIndex{};
  uint8_t ObjType{};
  int16_t MaxHit{}, MinHit{}, MaxDef{}, MinDef{};
  int32_t Value{};
  // Every field is always sent, whatever ObjIndex holds, and Amount is an int32, wider than in the
  // other slot messages.
  template <class V> void Visit(V& v) {
    v(Slot); v(ObjIndex); v(Amount); v(GrhIndex); v(ObjType);
    v(MaxHit); v(MinHit); v(MaxDef); v(MinDef); v(Value);
  }
};

KAL_EMPTY_SERVER_MESSAGE(PlayerTradeConfirmed, 22)

struct MsgOfferItemRefused {
  static constexpr uint8_t kId = 119;
  uint8_t Slot{};
  template <class V> void Visit(V& v) { v(Slot); }
};

KAL_EMPTY_SERVER_MESSAGE(PlayerTradeClose, 21)
KAL_EMPTY_SERVER_MESSAGE(SmithWindow, 24)
KAL_EMPTY_SERVER_MESSAGE(CarpenterWindow, 25)

// The most entries a crafting list may carry.
inline constexpr int16_t kMaxCraftEntries = 100;

struct CraftEntry {
  std::string Name;
  int16_t First{}, Second{}, Third{}, ObjIndex{};
};

struct MsgSmithWeaponList {
  static constexpr uint8_t kId = 62;
  int16_t Count{};
  std::vector<CraftEntry> Entries;
  template <class V> void Visit(V& v) {
    // Count is read before List because List takes it as the number of entries to walk. Entries
    // itself is never visited as a field.
    v(Count);
    v.List(Entries, Count, kMaxCraftEntries,
           [&](CraftEntry& e) { v(e.Name); v(e.First); v(e.Second); v(e.Third); v(e.ObjIndex); });
  }
};

struct MsgSmithArmourList {
  static constexpr uint8_t kId = 63;
  int16_t Count{};
  std::vector<CraftEntry> Entries;
  template <class V> void Visit(V& v) {
    v(Count);
    v.List(Entries, Count, kMaxCraftEntries,
           [&](CraftEntry& e) { v(e.Name); v(e.First); v(e.Second); v(e.Third); v(e.ObjIndex); });
  }
};

struct MsgCarpenterItemList {
  static constexpr uint8_t kId = 64;
  int16_t Count{};
  std::vector<CraftEntry> Entries;
  template <class V> void Visit(V& v) {
    v(Count);
    // Carpenter entries carry only Name, First and ObjIndex, so their Second and Third stay zero.
    v.List(Entries, Count, kMaxCraftEntries, [&](CraftEntry& e) { v(e.Name); v(e.First); v(e.ObjIndex); });
  }
};

struct MsgSkillTargetRequest {
  static constexpr uint8_t kId = 57;
  uint8_t Action{};
  template <class V> void Visit(V& v) { v(Action); }
};

KAL_EMPTY_SERVER_MESSAGE(WorkStop, 118)

}  // namespace kal
