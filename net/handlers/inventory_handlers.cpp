// The player's inventory, spell list, bank slots and the merchant's slots.
#include <string>

#include "core/game_tables_files.h"
#include "core/session_state.h"
#include "core/views/main_window_view.h"
#include "core/views/trade_views.h"
#include "net/dispatch.h"
#include "net/handlers/handler_support.h"
#include "net/messages/server_player.h"
#include "net/queues.h"

namespace kal {
namespace {

// These are the object types that have an equipment label, and ShowEquipped ignores every other
// ObjType.
enum ObjectType : uint8_t { kWeapon = 2, kArmour = 3, kShield = 16, kHelmet = 17 };

// Copies the fields that every slot message shares. An empty slot (ObjIndex 0 or less) keeps only
// its index and amount, its other fields stay at SlotItem's defaults, and no name is looked up.
template <class M>
SlotItem ItemOf(const M& m) {
  SlotItem item;
  item.ObjIndex = m.ObjIndex;
  item.Amount = m.Amount;
  if (m.ObjIndex <= 0) return item;
  item.GrhIndex = m.GrhIndex;
  item.ObjType = m.ObjType;
  item.MaxHit = m.MaxHit;
  item.MinHit = m.MinHit;
  item.MaxDef = m.MaxDef;
  item.MinDef = m.MinDef;
  item.Value = static_cast<float>(m.Value);
  item.Name = ObjectTable(m.ObjIndex);
  return item;
}

void ShowEquipped(const SlotItem& item, uint8_t slot) {
  SessionState& s = Session();
  MainWindowView& view = MainView();
  switch (item.ObjType) {
    // A weapon shows its maximum hit, while armour, shield and helmet show their maximum defence.
    case kWeapon: view.Weapon = std::to_string(item.MaxHit); s.EquippedWeaponSlot = slot; break;
    case kArmour: view.Armour = std::to_string(item.MaxDef); s.EquippedArmourSlot = slot; break;
    case kShield: view.Shield = std::to_string(item.MaxDef); s.EquippedShieldSlot = slot; break;
    case kHelmet: view.Helmet = std::to_string(item.MaxDef); s.EquippedHelmetSlot = slot; break;
    default: break;
  }
}

void ShowUnequipped(uint8_t slot) {
  SessionState& s = Session();
  MainWindowView& view = MainView();
  uint8_t* slots[] = {&s.EquippedWeaponSlot, &s.EquippedArmourSlot, &s.EquippedShieldSlot,
                      &s.EquippedHelmetSlot};
  std::string* labels[] = {&view.Weapon, &view.Armour, &view.Shield, &view.Helmet};
  // The first of the four remembered slots that equals this slot is reset to "N/A" and 0, and a
  // slot that matches none of them changes nothing.
  for (size_t i = 0; i < 4; ++i) {
    if (*slots[i] == slot) {
      *labels[i] = "N/A";
      *slots[i] = 0;
      return;
    }
  }
}

void HandleInventorySlotSet() {
  const MsgInventorySlotSet m = ReadMessage<MsgInventorySlotSet>(IncomingQueue());
  // A slot outside 1..kInventorySlots throws BadMessage before any state or label changes.
  CheckRange(m.Slot, 1, kInventorySlots);
  SlotItem item = ItemOf(m);
  item.Equipped = m.Equipped ? 1 : 0;
  if (m.Equipped) ShowEquipped(item, m.Slot);
  else ShowUnequipped(m.Slot);
  Session().Inventory.SetItem(m.Slot, item);
}

void HandleSpellSlotSet() {
  const MsgSpellSlotSet m = ReadMessage<MsgSpellSlotSet>(IncomingQueue());
  CheckRange(m.Slot, 1, kSpellSlots);
  // CharSpells is indexed by the 1-based slot while the visible list is 0-based, so slot 3 lands
  // at list index 2.
  Session().CharSpells[m.Slot] = m.Spell;
  std::vector<std::string>& list = MainView().SpellList;
  // A list that is still shorter than the slot grows by one entry instead of being indexed.
  if (list.size() < m.Slot) list.push_back(m.Name);
  else list[m.Slot - 1u] = m.Name;
}

void HandleBankSlotSet() {
  const MsgBankSlotSet m = ReadMessage<MsgBankSlotSet>(IncomingQueue());
  CheckRange(m.Slot, 1, kBankSlots);
  SlotItem& entry = Session().BankItems[m.Slot];
  entry = ItemOf(m);
  // The session keeps every bank slot, but the bank window copy is only refreshed while trading.
  if (Session().Trading) BankWindow().Bank.SetItem(m.Slot, entry);
}

void HandleMerchantSlotSet() {
  const MsgMerchantSlotSet m = ReadMessage<MsgMerchantSlotSet>(IncomingQueue());
  CheckRange(m.Slot, 1, kMerchantSlots);
  MerchantItem item;
  // Fills the SlotItem part of the merchant item and leaves its own flags at their defaults.
  static_cast<SlotItem&>(item) = ItemOf(m);
  // Filled slots take both flags from the message, while empty slots get Amount 0 and keep the
  // default flags.
  if (m.ObjIndex > 0) {
    item.FirstFlag = m.FirstFlag;
    item.SecondFlag = m.SecondFlag;
  } else {
    item.Amount = 0;
  }
  Session().MerchantItems[m.Slot] = item;
}

}  // namespace

void RegisterInventoryHandlers() {
  RegisterHandler<MsgInventorySlotSet>(HandleInventorySlotSet);
  RegisterHandler<MsgSpellSlotSet>(HandleSpellSlotSet);
  RegisterHandler<MsgBankSlotSet>(HandleBankSlotSet);
  RegisterHandler<MsgMerchantSlotSet>(HandleMerchantSlotSet);
}

}  // namespace kal
