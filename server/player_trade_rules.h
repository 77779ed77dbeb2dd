#pragma once
// A trade between two players, as the server keeps it: each side's offer, checked against
// what its character holds when it changes and again when the goods change hands, and the
// swap itself done on the two records alone, so the caller can save both in one go.
#include <array>
#include <cstdint>
#include <vector>

#include "server/character_record.h"

namespace kal::server {

inline constexpr int kOfferSlots = 20;
inline constexpr uint8_t kGoldOfferSlot = 21;
inline constexpr uint8_t kGoldInventorySlot = 26;
inline constexpr int32_t kMaxOfferStack = 10000;
inline constexpr int64_t kMaxCarriedGold = 2'000'000'000;

struct OfferedItem {
  int16_t Object = 0;
  int32_t Amount = 0;
};

struct TradeOffer {
  std::array<OfferedItem, kOfferSlots> Items{};  // offer slots 1..20
  int32_t Gold = 0;
  bool Confirmed = false;  // the offer is final
  bool Accepted = false;   // the other side's confirmed offer is accepted
};

enum class OfferChange {
  Applied,
  Refused,  // an item that cannot be offered there: the offer slot is emptied
  Ignored,  // nothing to do, or a request no honest client sends
};

// The request "inventory slot, amount, offer slot": gold (26 / 21), an item added from an
// inventory slot, or an amount taken back from an offer slot (inventory slot 0, amount
// below 0). Everything is checked against the owner's record before the offer changes.
OfferChange ChangeOffer(TradeOffer& offer, const CharacterRecord& owner, uint8_t inventorySlot, int32_t amount,
                        uint8_t offerSlot);

// The owner still holds everything offered (unequipped) and the gold.
bool OfferCovered(const TradeOffer& offer, const CharacterRecord& owner);

// What did not fit the receiver's inventory; it goes to the ground at his feet.
struct Spilled {
  int16_t Object = 0;
  int32_t Amount = 0;
};

// Moves each side's offer to the other. Both offers must be covered. Items stack as the
// inventory does (at most 10000 a slot); gold above the carried limit spills as well.
void SwapOffers(CharacterRecord& a, const TradeOffer& fromA, CharacterRecord& b, const TradeOffer& fromB,
                std::vector<Spilled>& spilledAtA, std::vector<Spilled>& spilledAtB);

}  // namespace kal::server
