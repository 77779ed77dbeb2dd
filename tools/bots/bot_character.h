#pragma once
// A bot's own character as the server has acknowledged it: where it stands, its gold and
// its inventory. A step is predicted at once (as the client does) but counts as
// acknowledged only when the ping sent behind it is answered; a step refused comes back
// as a position sync. The state line is what a load run compares with the database.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kal::bots {

inline constexpr int kBotInventorySlots = 25;

struct Tile {
  int x = 0, y = 0;
  bool operator==(const Tile&) const = default;
};

// Steps along a heading: 1 north, 2 east, 3 south, 4 west.
Tile StepFrom(Tile from, uint8_t heading);
// Tiles apart along the longer axis.
int Distance(Tile a, Tile b);

struct HeldItem {
  int16_t object = 0;
  int32_t amount = 0;
  bool equipped = false;
};

class BotCharacter {
 public:
  void Entered(int16_t map, Tile at);
  void MapChanged(int16_t map) { map_ = map; }
  // Puts the character where the server says it stands; a step under way is dropped.
  void Placed(Tile at);
  void StepSent(uint8_t heading);
  // The ping sent behind the step was answered: the server took the step.
  void StepAcknowledged();
  bool StepPending() const { return pending_.has_value(); }
  void GoldIs(int32_t gold) { gold_ = gold; }
  void SlotIs(int slot, int16_t object, int32_t amount, bool equipped);

  // Where the character stands as far as the bot knows (a step under way included).
  Tile Position() const { return pending_ ? *pending_ : at_; }
  int32_t Gold() const { return gold_; }
  const std::array<HeldItem, kBotInventorySlots>& Inventory() const { return inventory_; }
  // The first slot holding something unequipped, 1-based; 0 when none.
  int SpareSlot() const;

  // "<name>\t<map> <x> <y>\t<x,y of a step under way, or ->\t<gold>\t<object:amount per slot>"
  std::string StateLine(const std::string& name) const;

 private:
  int16_t map_ = 0;
  Tile at_{};
  std::optional<Tile> pending_;
  int32_t gold_ = 0;
  std::array<HeldItem, kBotInventorySlots> inventory_{};
};

// Gold and units of each object carried by a set of characters.
struct GoodsTotals {
  int64_t gold = 0;
  std::map<int16_t, int64_t> items;
  void Add(const BotCharacter& character);
  bool operator==(const GoodsTotals&) const = default;
};

std::string FormatGoods(const GoodsTotals& totals);

}  // namespace kal::bots
