/*
 * Validates and applies changes to one side's trade offer, and performs the final exchange between
 * two character records. ChangeOffer routes a request to gold, take-back or add, each checked
 * against the owner's unequipped holdings. OfferCovered re-checks the whole offer, summed per
 * object, before the swap. SwapOffers first removes both offers from their owners and only then
 * gives each to the other, so slots emptied by giving can take incoming goods. Whatever finds no
 * inventory room, or exceeds the gold cap, is reported as spilled.
 */
#include "server/player_trade_rules.h"

#include <algorithm>
#include <map>

#include "server/item_rules.h"

namespace kal::server {
namespace {

// Unequipped units of the object in the inventory.
int64_t Held(const CharacterRecord& r, int16_t object) {
  int64_t held = 0;
  for (const InventorySlot& s : r.Inventory)
    if (s.Object == object && !s.Equipped) held += s.Amount;
  return held;
}

int64_t Offered(const TradeOffer& offer, int16_t object) {
  int64_t offered = 0;
  for (const OfferedItem& item : offer.Items)
    if (item.Object == object) offered += item.Amount;
  return offered;
}

OfferChange ChangeGold(TradeOffer& offer, const CharacterRecord& owner, int32_t amount) {
  if (amount == 0) return OfferChange::Ignored;
  const int64_t next = int64_t{offer.Gold} + amount;
  // The new total must stay between 0 and the owner's gold: offering 100 and then -150 is ignored.
  if (next < 0 || next > owner.Gold) return OfferChange::Ignored;
  offer.Gold = static_cast<int32_t>(next);
  return OfferChange::Applied;
}

OfferChange TakeBack(TradeOffer& offer, int32_t amount, uint8_t offerSlot) {
  // ChangeOffer has already checked offerSlot to be 1..20; the amount is negative, so adding it
  // shrinks the slot, and reaching 0 empties it.
  OfferedItem& item = offer.Items[offerSlot - 1];
  if (item.Object == 0 || -int64_t{amount} > item.Amount) return OfferChange::Ignored;
  item.Amount += amount;
  if (item.Amount == 0) item = OfferedItem{};
  return OfferChange::Applied;
}

OfferChange AddItem(TradeOffer& offer, const CharacterRecord& owner, uint8_t inventorySlot, int32_t amount,
                    uint8_t offerSlot) {
  if (inventorySlot < 1 || inventorySlot > kInventorySlots) return OfferChange::Ignored;
  const InventorySlot& source = owner.Inventory[inventorySlot - 1];
  OfferedItem& target = offer.Items[offerSlot - 1];
  // The object is counted over all offer slots against all unequipped stacks, so the same units
  // cannot be offered twice: holding 50 with 30 already offered, adding 25 fails.
  const bool fits = source.Object > 0 && !source.Equipped && FindItem(source.Object).has_value() &&
                    (target.Object == 0 || target.Object == source.Object) &&
                    int64_t{target.Amount} + amount <= kMaxOfferStack &&
                    Offered(offer, source.Object) + amount <= Held(owner, source.Object);
  if (!fits) {
    target = OfferedItem{};  // the client takes the whole slot back
    return OfferChange::Refused;
  }
  target.Object = source.Object;
  target.Amount += amount;
  return OfferChange::Applied;
}

// Removes from unequipped stacks in inventory order, emptying each slot that reaches zero; a
// shortfall is simply left untaken.
void Take(CharacterRecord& r, int16_t object, int32_t amount) {
  for (InventorySlot& s : r.Inventory) {
    if (amount == 0) return;
    if (s.Object != object || s.Equipped) continue;
    const int32_t taken = std::min<int32_t>(amount, s.Amount);
    s.Amount = static_cast<int16_t>(s.Amount - taken);
    amount -= taken;
    if (s.Amount == 0) s = InventorySlot{};
  }
}

// Stacks onto slots of the object, then into empty slots; returns what found no room.
int32_t Give(CharacterRecord& r, int16_t object, int32_t amount) {
  for (InventorySlot& s : r.Inventory) {
    if (amount == 0) return 0;
    if (s.Object != object) continue;
    // An existing stack is topped up to 10000: 9990 held and 25 incoming adds 10 here and carries
    // 15 on to the empty slots.
    const int32_t added = std::min<int32_t>(amount, kMaxOfferStack - s.Amount);
    if (added <= 0) continue;
    s.Amount = static_cast<int16_t>(s.Amount + added);
    amount -= added;
  }
  for (InventorySlot& s : r.Inventory) {
    if (amount == 0) return 0;
    if (s.Object != 0) continue;
    const int32_t added = std::min<int32_t>(amount, kMaxOfferStack);
    s = InventorySlot{object, static_cast<int16_t>(added), false};
    amount -= added;
  }
  return amount;
}

// The offer by object, so that a split stack travels as one.
std::map<int16_t, int32_t> ByObject(const TradeOffer& offer) {
  std::map<int16_t, int32_t> goods;
  for (const OfferedItem& item : offer.Items)
    if (item.Object != 0) goods[item.Object] += item.Amount;
  return goods;
}

void Receive(CharacterRecord& r, const TradeOffer& offer, std::vector<Spilled>& spilled) {
  for (const auto& [object, amount] : ByObject(offer))
    if (const int32_t left = Give(r, object, amount); left > 0) spilled.push_back({object, left});
  const int64_t gold = int64_t{r.Gold} + offer.Gold;
  // Gold is summed in 64 bits, so the cap holds past the int32 range: 1,999,999,000 plus 5,000
  // keeps 2,000,000,000 and spills 4,000 as gold objects.
  r.Gold = static_cast<int32_t>(std::min(gold, kMaxCarriedGold));
  if (gold > kMaxCarriedGold) spilled.push_back({kGoldObject, static_cast<int32_t>(gold - kMaxCarriedGold)});
}

void Hand(CharacterRecord& r, const TradeOffer& offer) {
  for (const auto& [object, amount] : ByObject(offer)) Take(r, object, amount);
  // Relies on OfferCovered having passed; nothing is checked here.
  r.Gold -= offer.Gold;
}

}  // namespace

OfferChange ChangeOffer(TradeOffer& offer, const CharacterRecord& owner, uint8_t inventorySlot, int32_t amount,
                        uint8_t offerSlot) {
  if (offer.Confirmed) return OfferChange::Ignored;
  // Inventory slot 26 and offer slot 21 must come together; gold named in only one of them is
  // ignored.
  if (inventorySlot == kGoldInventorySlot || offerSlot == kGoldOfferSlot) {
    if (inventorySlot != kGoldInventorySlot || offerSlot != kGoldOfferSlot) return OfferChange::Ignored;
    return ChangeGold(offer, owner, amount);
  }
  if (offerSlot < 1 || offerSlot > kOfferSlots || amount == 0) return OfferChange::Ignored;
  // A negative amount is a take-back only with inventory slot 0.
  if (amount < 0) return inventorySlot == 0 ? TakeBack(offer, amount, offerSlot) : OfferChange::Ignored;
  return AddItem(offer, owner, inventorySlot, amount, offerSlot);
}

bool OfferCovered(const TradeOffer& offer, const CharacterRecord& owner) {
  for (const auto& [object, amount] : ByObject(offer))
    if (Held(owner, object) < amount) return false;
  return offer.Gold >= 0 && offer.Gold <= owner.Gold;
}

void SwapOffers(CharacterRecord& a, const TradeOffer& fromA, CharacterRecord& b, const TradeOffer& fromB,
                std::vector<Spilled>& spilledAtA, std::vector<Spilled>& spilledAtB) {
  // Both sides hand over before either receives, so each inventory already lacks what it gave when
  // the incoming goods are stacked.
  Hand(a, fromA);
  Hand(b, fromB);
  Receive(a, fromB, spilledAtA);
  Receive(b, fromA, spilledAtB);
}

}  // namespace kal::server
