// The smith at his anvil, the carpenter at his bench and the trainer: a click on them opens
// their window; an order is checked against the recipes of the demo data and the player's
// materials, and the work goes into the inventory. The trainer summons the chosen creature.
#include <algorithm>
#include <cstdlib>
#include <span>

#include "net/messages/server_player.h"
#include "net/messages/server_rest_social.h"
#include "server/game_server.h"
#include "server/item_rules.h"

namespace kal::server {

namespace {

// Range is checked per axis, so the craftsman must stand inside a 9 by 9 square centred on the
// player. A player at (10,10) can work with a smith at (14,6), but not with one at (15,10).
constexpr int kWorkRange = 4;  // tiles from the craftsman in either direction

// Linear search of the demo object table by number. An unknown number yields an empty name, so
// messages built from it show nothing in its place.
std::string ObjectName(int16_t object) {
  for (const data::DemoObject& o : data::kDemoObjects)
    if (o.number == object) return std::string(o.name);
  return {};
}

std::string NpcName(int16_t npc) {
  for (const data::DemoNpc& n : data::kDemoNpcs)
    if (n.number == npc) return std::string(n.name);
  return {};
}

// Builds one entry per recipe, in table order. First carries the amount of material the recipe
// needs, Second and Third stay zero, and ObjIndex is the object produced.
template <size_t N>
std::vector<CraftEntry> Entries(const std::array<data::DemoRecipe, N>& recipes) {
  std::vector<CraftEntry> entries;
  for (const data::DemoRecipe& r : recipes)
    entries.push_back({.Name = ObjectName(r.object), .First = r.amount, .Second = 0, .Third = 0, .ObjIndex = r.object});
  return entries;
}

// Returns a pointer into the static recipe table for the first recipe that makes the object, or
// null when none does.
const data::DemoRecipe* FindRecipe(std::span<const data::DemoRecipe> recipes, int16_t object) {
  for (const data::DemoRecipe& r : recipes)
    if (r.object == object) return &r;
  return nullptr;
}

// Sums over every slot because the material can be split over several stacks; stacks of 3 and 5
// give 8.
int Carried(const CharacterRecord& r, int16_t object) {
  int total = 0;
  for (const InventorySlot& s : r.Inventory)
    if (s.Object == object) total += s.Amount;
  return total;
}

}  // namespace

// Gate for every craftsman action. It returns the player only if they are alive, their current
// target is the non-player with this NPC number, and both stand on the same map within kWorkRange.
// Otherwise it sends the reason to the console and returns null.
GameServer::Actor* GameServer::PlayerNear(Client& c, int16_t npc) {
  Actor* a = PlayerOf(c);
  if (!a) return nullptr;
  if (a->Record.Dead) {
    SendConsole(c, "¡¡Estás muerto!!", 3);
    return nullptr;
  }
  const Actor* other = c.Target ? FindActor(c.Target) : nullptr;
  if (!other || other->IsPlayer() || other->Npc != npc) {
    SendConsole(c, "Primero haz click izquierdo sobre el personaje.", 3);
    return nullptr;
  }
  if (other->Map != a->Map || std::abs(other->X - a->X) > kWorkRange || std::abs(other->Y - a->Y) > kWorkRange) {
    SendConsole(c, "Estás demasiado lejos.", 3);
    return nullptr;
  }
  return a;
}

// Both lists go out before the window message, so the window opens with its contents already sent.
void GameServer::OpenSmith(Client& c) {
  if (!PlayerNear(c, data::kSmithNpc)) return;
  const std::vector<CraftEntry> weapons = Entries(data::kDemoSmithWeapons);
  const std::vector<CraftEntry> armours = Entries(data::kDemoSmithArmours);
  Send(c, MsgSmithWeaponList{.Count = int16_t(weapons.size()), .Entries = weapons});
  Send(c, MsgSmithArmourList{.Count = int16_t(armours.size()), .Entries = armours});
  Send(c, MsgSmithWindow{});
}

void GameServer::OpenCarpenter(Client& c) {
  if (!PlayerNear(c, data::kCarpenterNpc)) return;
  const std::vector<CraftEntry> items = Entries(data::kDemoCarpentry);
  Send(c, MsgCarpenterItemList{.Count = int16_t(items.size()), .Entries = items});
  Send(c, MsgCarpenterWindow{});
}

void GameServer::OfferTrainerCreatures(Client& c) {
  if (!PlayerNear(c, data::kTrainerNpc)) return;
  std::string names;
  // Names are joined with a NUL character between them and none before the first, so three
  // creatures give "A", NUL, "B", NUL, "C". An unknown NPC number still adds a separator, followed
  // by an empty name.
  for (int16_t npc : data::kDemoTrainerCreatures) names += (names.empty() ? "" : std::string(1, '\0')) + NpcName(npc);
  Send(c, MsgTrainerCreatures{.Creatures = names});
}

void GameServer::Craft(Client& c, int16_t object, bool smith) {
  // The smith flag chooses both the craftsman the player must be beside and the recipe tables; the
  // smith looks in weapons first, then armours.
  Actor* a = PlayerNear(c, smith ? data::kSmithNpc : data::kCarpenterNpc);
  if (!a) return;
  const data::DemoRecipe* recipe =
      smith ? FindRecipe(data::kDemoSmithWeapons, object) : FindRecipe(data::kDemoCarpentry, object);
  if (smith && !recipe) recipe = FindRecipe(data::kDemoSmithArmours, object);
  if (!recipe) return SendConsole(c, "No sabemos hacer ese objeto.", 3);
  CharacterRecord& r = a->Record;
  // The check uses the total over all stacks, before anything is given or taken.
  if (Carried(r, recipe->material) < recipe->amount)
    return SendConsole(c, "No tienes suficiente " + ObjectName(recipe->material) + ".", 3);
  // The product is given before any material is removed. If the inventory has no room, the order
  // stops with the materials untouched.
  if (!GiveItem(*a, recipe->object, 1)) return SendConsole(c, "No puedes cargar más objetos.", 3);
  int owed = recipe->amount;
  // Slots are 1-based for SendInventorySlot and 0-based in the array. Material is taken from the
  // lowest slots first: owing 5 with stacks of 3 and 4, the first stack empties and is cleared,
  // and the second keeps 2. Each slot touched is resent to the client.
  for (int slot = 1; slot <= kInventorySlots && owed > 0; ++slot) {
    InventorySlot& s = r.Inventory[size_t(slot - 1)];
    if (s.Object != recipe->material) continue;
    const int taken = std::min<int>(owed, s.Amount);
    s.Amount = int16_t(s.Amount - taken);
    owed -= taken;
    if (s.Amount <= 0) s = InventorySlot{};
    SendInventorySlot(c, *a, slot);
  }
  SendConsole(c, "Has construido " + ObjectName(recipe->object) + ".", 3);
}

void GameServer::TrainerPick(Client& c, uint8_t position) {
  Actor* a = PlayerNear(c, data::kTrainerNpc);
  if (!a) return;
  // Position is 1-based, so 1 picks the first creature in kDemoTrainerCreatures; anything outside
  // the list is ignored without a message.
  if (position < 1 || position > data::kDemoTrainerCreatures.size()) return;
  const Actor* trainer = FindActor(c.Target);
  // The creature appears beside the trainer's tile, not the player's. The message covers both a
  // vanished trainer and SummonBeside finding no free tile or index.
  if (!trainer || !SummonBeside(data::kDemoTrainerCreatures[position - 1], trainer->Map, trainer->X, trainer->Y))
    SendConsole(c, "No hay lugar para la criatura.", 3);
}

}  // namespace kal::server
