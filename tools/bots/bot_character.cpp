/*
 * Keeps a bot's view of its own character: the tile the server confirmed, one step sent but not
 * yet answered, gold and inventory slots. StepSent records the pending tile, StepAcknowledged
 * moves onto it, and Placed or Entered overwrite the position and drop it. StateLine writes this
 * as tab-separated text; GoodsTotals sums gold and items across characters.
 */
#include "tools/bots/bot_character.h"

#include <algorithm>
#include <cstdlib>

namespace kal::bots {

// Heading 1 lowers y, 2 raises x, 3 raises y, 4 lowers x; any other value stays put, e.g. (5,5)
// with 2 gives (6,5).
Tile StepFrom(Tile from, uint8_t heading) {
  switch (heading) {
    case 1: return {from.x, from.y - 1};
    case 2: return {from.x + 1, from.y};
    case 3: return {from.x, from.y + 1};
    case 4: return {from.x - 1, from.y};
    default: return from;
  }
}

// Diagonal steps count as one: (0,0) to (3,1) is 3.
int Distance(Tile a, Tile b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

void BotCharacter::Entered(int16_t map, Tile at) {
  map_ = map;
  at_ = at;
  pending_.reset();
}

void BotCharacter::Placed(Tile at) {
  at_ = at;
  pending_.reset();
}

// The step is taken from the current position, which a still-pending step does not move.
void BotCharacter::StepSent(uint8_t heading) { pending_ = StepFrom(Position(), heading); }

void BotCharacter::StepAcknowledged() {
  if (pending_) at_ = *pending_;
  pending_.reset();
}

void BotCharacter::SlotIs(int slot, int16_t object, int32_t amount, bool equipped) {
  if (slot < 1 || slot > kBotInventorySlots) return;
  // Slots are 1-based, so slot 3 is index 2; no object or a zero amount empties it.
  inventory_[size_t(slot - 1)] = object > 0 && amount > 0 ? HeldItem{object, amount, equipped} : HeldItem{};
}

// Gives the 1-based slot, or 0 when every held item is equipped.
int BotCharacter::SpareSlot() const {
  for (size_t i = 0; i < inventory_.size(); ++i)
    if (inventory_[i].object > 0 && !inventory_[i].equipped) return int(i) + 1;
  return 0;
}

std::string BotCharacter::StateLine(const std::string& name) const {
  std::string line = name + "\t" + std::to_string(map_) + " " + std::to_string(at_.x) + " " + std::to_string(at_.y);
  line += "\t" + (pending_ ? std::to_string(pending_->x) + "," + std::to_string(pending_->y) : std::string("-"));
  line += "\t" + std::to_string(gold_) + "\t";
  for (size_t i = 0; i < inventory_.size(); ++i) {
    if (i > 0) line += ' ';
    line += std::to_string(inventory_[i].object) + ":" + std::to_string(inventory_[i].amount);
  }
  return line;
}

void GoodsTotals::Add(const BotCharacter& character) {
  gold += character.Gold();
  for (const HeldItem& item : character.Inventory())
    if (item.object > 0) items[item.object] += item.amount;
}

std::string FormatGoods(const GoodsTotals& totals) {
  std::string out = std::to_string(totals.gold) + " de oro";
  for (const auto& [object, amount] : totals.items)
    out += ", " + std::to_string(amount) + " × objeto " + std::to_string(object);
  return out;
}

}  // namespace kal::bots
