// Melee, spells, damage, death, resurrection and experience.
#include <algorithm>
#include <cstdlib>

#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_world.h"
#include "server/character_rules.h"
#include "server/game_server.h"
#include "server/item_rules.h"

namespace kal::server {

namespace {

constexpr int16_t kPriestNpc = 9;

// Moves the coordinates one tile toward the heading, with the same steps as walking. Any other
// heading leaves x and y as they are.
void Ahead(uint8_t heading, int& x, int& y) {
  if (heading == 1) --y;
  if (heading == 2) ++x;
  if (heading == 3) ++y;
  if (heading == 4) --x;
}

// Spell numbers start at 1, so spell n is kDemoSpells[n - 1]. Zero, negative numbers and numbers
// past the table give null.
const data::DemoSpell* SpellInfo(int16_t spell) {
  if (spell < 1 || size_t(spell) > data::kDemoSpells.size()) return nullptr;
  return &data::kDemoSpells[size_t(spell - 1)];
}

}  // namespace

void GameServer::Attack(Client& c) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  if (a->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", 3);
  int x = a->X, y = a->Y;
  Ahead(a->Heading, x, y);
  // The swing is shown to viewers before the target is known, so it plays on a miss or in empty
  // air as well.
  SendToViewers(*a, MsgCharacterSwing{.CharIndex = a->Index, .Kind = 1}, true);
  Actor* t = ActorAt(a->Map, x, y);
  // Hits on players go through DuelHit. When it declines, the attack ends below with just the
  // swing sound.
  if (t && t->IsPlayer() && DuelHit(*a, *t)) return;
  if (!t || t->IsPlayer()) {
    SendToViewers(*a, MsgSoundStart{.Sound = data::kSoundSwing, .X = a->X, .Y = a->Y}, true);
    return;
  }
  if (!t->Hostile) return SendConsole(c, "No puedes atacar a esta criatura.", 3);
  // Misses when the roll is above 70 plus agility. Example: with agility 18, any roll above 88
  // misses.
  if (Roll(1, 100) > 70 + a->Record.Attributes[kAgility]) {
    SendToViewers(*a, MsgSoundStart{.Sound = data::kSoundSwing, .X = a->X, .Y = a->Y}, true);
    return SendConsole(c, "¡Has fallado el golpe!", 3);
  }
  int low = 1, high = 3;
  // With no weapon equipped, the damage range is 1 to 3. If several equipped slots hold weapons,
  // the last one in inventory order wins.
  for (const InventorySlot& s : a->Record.Inventory) {
    const std::optional<ItemInfo> item = s.Equipped ? FindItem(s.Object) : std::nullopt;
    if (item && item->Kind == data::ObjKind::Weapon) {
      low = item->MinHit;
      high = item->MaxHit;
    }
  }
  // Strength adds a quarter of its value. Example: a 2 to 6 weapon with strength 18 deals 6 to 10.
  DamageCreature(*a, *t, Roll(low, high) + a->Record.Attributes[kStrength] / 4);
}

void GameServer::DamageCreature(Actor& attacker, Actor& creature, int amount) {
  creature.Health = int16_t(std::max(0, creature.Health - amount));
  // A creature that is hit turns on whoever hit it last.
  creature.Target = attacker.Index;
  SendToViewersOfTile(creature.Map, creature.X, creature.Y,
                      MsgDamageNumber{.X = creature.X, .Y = creature.Y, .Amount = amount, .Kind = 1});
  SendToViewers(creature, MsgSoundStart{.Sound = data::kSoundHit, .X = creature.X, .Y = creature.Y}, true);
  SendToViewers(creature, MsgCharacterEffect{.CharIndex = creature.Index, .Fx = data::kFxBlood, .Loops = 0}, true);
  Client* c = attacker.IsPlayer() ? ClientOf(attacker.Conn) : nullptr;
  if (c) SendConsole(*c, "Le has pegado a la criatura por " + std::to_string(amount) + ".", 3);
  if (creature.Health > 0) return;
  SendToViewers(creature, MsgSoundStart{.Sound = data::kSoundDeath, .X = creature.X, .Y = creature.Y}, true);
  // Rewards scale with the creature's maximum health. Example: MaxHealth 40 gives 120 experience
  // and a gold roll between 20 and 80.
  const int exp = creature.MaxHealth * 3;
  const int gold = Roll(creature.MaxHealth / 2, creature.MaxHealth * 2);
  // Copied before RemoveActor, so the drop and the quest step below never read the removed
  // creature.
  const int16_t map = creature.Map, npc = creature.Npc;
  const int x = creature.X, y = creature.Y;
  // Only creatures that were not summoned schedule a respawn at their spawn point.
  if (!creature.Summoned) respawnAt_[creature.Spawn] = now_ + 20000;
  RemoveActor(creature);
  PutOnGround(map, x, y, kGoldObject, gold);
  if (c) SendConsole(*c, "¡Has matado a la criatura! Ganaste " + std::to_string(exp) + " puntos de experiencia.", 3);
  ShareKillExp(attacker, exp);
  if (attacker.IsPlayer()) QuestKill(attacker, npc);
}

void GameServer::DamagePlayer(Actor& player, int amount, Actor* attacker) {
  if (player.Record.Dead) return;
  int defence = 0;
  for (const InventorySlot& s : player.Record.Inventory) {
    const std::optional<ItemInfo> item = s.Equipped ? FindItem(s.Object) : std::nullopt;
    // Every equipped item adds a roll from its defence range, not only armour.
    if (item) defence += Roll(item->MinDef, item->MaxDef);
  }
  // A hit always does at least 1. Example: 10 damage against 12 defence still takes 1 health.
  amount = std::max(1, amount - defence);
  player.Health = int16_t(std::max(0, player.Health - amount));
  SendToViewersOfTile(player.Map, player.X, player.Y,
                      MsgDamageNumber{.X = player.X, .Y = player.Y, .Amount = amount, .Kind = 1});
  if (attacker) SendToViewers(*attacker, MsgCharacterSwing{.CharIndex = attacker->Index, .Kind = 1}, true);
  if (Client* c = ClientOf(player.Conn)) {
    Send(*c, MsgSetHealth{.Value = player.Health});
    SendConsole(*c, "¡La criatura te ha pegado por " + std::to_string(amount) + "!", 3);
  }
  if (player.Health == 0) KillPlayer(player);
}

void GameServer::KillPlayer(Actor& player) {
  player.Record.Dead = true;
  player.Health = 0;
  ApplyLook(player);
  SendToViewers(player, MsgSoundStart{.Sound = data::kSoundDeath, .X = player.X, .Y = player.Y}, true);
  SendLookToViewers(player);
  if (Client* c = ClientOf(player.Conn)) {
    Send(*c, MsgSetHealth{.Value = 0});
    SendConsole(*c, "¡Has muerto! Busca al sacerdote para resucitar.", 1);
  }
  // Clears every target that points at the dead player, so creatures stop chasing the corpse.
  for (auto& [index, a] : actors_) {
    if (a.Target == player.Index) a.Target = 0;
  }
}

void GameServer::Resurrect(Actor& player) {
  player.Record.Dead = false;
  // Comes back with half of maximum health, and never less than 1. Example: MaxHealth 25 gives 12.
  player.Health = int16_t(std::max(1, player.MaxHealth / 2));
  ApplyLook(player);
  SendLookToViewers(player);
  SendToViewers(player, MsgCharacterEffect{.CharIndex = player.Index, .Fx = data::kFxResurrect, .Loops = 0}, true);
  SendToViewers(player, MsgSoundStart{.Sound = data::kSoundResurrect, .X = player.X, .Y = player.Y}, true);
  if (Client* c = ClientOf(player.Conn)) {
    SendStats(*c, player);
    SendConsole(*c, "¡Has sido resucitado!", 7);
  }
}

void GameServer::GainExp(Actor& player, int amount) {
  if (!player.IsPlayer()) return;
  CharacterRecord& r = player.Record;
  Client* c = ClientOf(player.Conn);
  r.Exp += amount;
  // The loop allows several levels from one gain and carries the excess forward. Example: needing
  // 100 with 90 held, a gain of 30 levels up once with 20 left. Each level refills health and mana
  // and grants skill points.
  while (r.Level < kMaxLevel && r.Exp >= ExpToNextLevel(r.Level)) {
    r.Exp -= ExpToNextLevel(r.Level);
    ++r.Level;
    player.MaxHealth = MaxHealth(r);
    player.Health = player.MaxHealth;
    r.Mana = MaxMana(r);
    SendToViewers(player, MsgCharacterEffect{.CharIndex = player.Index, .Fx = data::kFxLevelUp, .Loops = 0}, true);
    SendToViewers(player, MsgSoundStart{.Sound = data::kSoundLevelUp, .X = player.X, .Y = player.Y}, true);
    if (c) SendConsole(*c, "¡Has subido al nivel " + std::to_string(r.Level) + "!", 7);
    GrantSkillPoints(player, kSkillPointsPerLevel);
  }
  // At the top level, experience stops accumulating.
  if (r.Level >= kMaxLevel) r.Exp = 0;
  if (c) SendStats(*c, player);
}

void GameServer::Heal(Client& c, bool resurrect) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  bool nearPriest = false;
  for (const auto& [index, other] : actors_) {
    // A priest counts as near when within 6 tiles on each axis on the same map.
    if (other.Npc == kPriestNpc && other.Map == a->Map && std::abs(other.X - a->X) <= 6 &&
        std::abs(other.Y - a->Y) <= 6) {
      nearPriest = true;
    }
  }
  if (!nearPriest) return SendConsole(c, "El sacerdote no puede ayudarte debido a que estás demasiado lejos.", 3);
  if (resurrect) {
    if (!a->Record.Dead) return SendConsole(c, "No estás muerto.", 3);
    return Resurrect(*a);
  }
  if (a->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", 3);
  a->Health = a->MaxHealth;
  Send(c, MsgSetHealth{.Value = a->Health});
  SendToViewers(*a, MsgCharacterEffect{.CharIndex = a->Index, .Fx = data::kFxHeal, .Loops = 0}, true);
  SendConsole(c, "El sacerdote te ha curado.", 7);
}

void GameServer::CastSpell(Client& c, uint8_t slot) {
  Actor* a = PlayerOf(c);
  if (!a) return;
  if (a->Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", 3);
  if (slot < 1 || slot > a->Record.Spells.size()) return;
  // The client follows with the skill-use message that asks for the target.
  c.PendingSpell = a->Record.Spells[slot - 1];
}

void GameServer::TargetClick(Client& c, uint8_t x, uint8_t y, uint8_t action) {
  Actor* a = PlayerOf(c);
  const int16_t spell = c.PendingSpell;
  // Cleared up front, so each chosen spell is used by exactly one target click, even one that
  // fails.
  c.PendingSpell = 0;
  const data::DemoSpell* info = SpellInfo(spell);
  if (!a || action != 1 || !info || a->Record.Dead) return;
  Actor* t = ActorAt(a->Map, x, y);
  if (!t || !Sees(*a, x, y)) return SendConsole(c, "No hay ningún objetivo ahí.", 3);
  // Mana is checked here but taken only after every other check passes, so a refused cast costs
  // nothing.
  if (a->Record.Mana < info->manaCost) return SendConsole(c, "No tienes suficiente maná.", 3);
  const bool hostile = !t->IsPlayer() && t->Hostile;
  int damage = 0;
  // Spells 1, 3 and 4 do damage. Spell 2 heals a living player, and spell 6 raises a dead one. Any
  // other spell does nothing.
  switch (spell) {
    case 1: damage = Roll(4, 9); break;
    case 3: damage = Roll(10, 20); break;
    case 4: damage = Roll(15, 28); break;
    case 2:
      if (!t->IsPlayer() || t->Record.Dead) return SendConsole(c, "Sólo puedes curar a los vivos.", 3);
      break;
    case 6:
      if (!t->IsPlayer() || !t->Record.Dead) return SendConsole(c, "Sólo puedes resucitar a los espíritus.", 3);
      break;
    default: return SendConsole(c, "Nada sucede.", 3);
  }
  // Damage spells only hit hostile creatures, never players or peaceful creatures.
  if (damage > 0 && !hostile) return SendConsole(c, "No puedes atacar a ese objetivo.", 3);
  a->Record.Mana = int16_t(a->Record.Mana - info->manaCost);
  Send(c, MsgSetMana{.Value = a->Record.Mana});
  SendToViewers(*a, MsgPalabrasMagicas{.CharIndex = a->Index, .Spell = uint8_t(spell), .Red = 0, .Green = 255, .Blue = 255}, true);
  SendToViewers(*t, MsgCharacterEffect{.CharIndex = t->Index, .Fx = info->fx, .Loops = 0}, true);
  SendToViewers(*t, MsgSoundStart{.Sound = uint8_t(info->sound), .X = t->X, .Y = t->Y}, true);
  const std::string targetName = t->IsPlayer() ? t->Name : std::string("la criatura");
  SendConsole(c, std::string(info->casterText) + targetName + ".", 3);
  if (spell == 2) {
    const int healed = Roll(8, 14);
    // Healing never raises health above the target's maximum.
    t->Health = int16_t(std::min<int>(t->MaxHealth, t->Health + healed));
    if (Client* tc = ClientOf(t->Conn)) Send(*tc, MsgSetHealth{.Value = t->Health});
  } else if (spell == 6) {
    Resurrect(*t);
  } else {
    // Intelligence adds a third of its value. Example: spell 3 rolling 15 with intelligence 18
    // deals 21.
    DamageCreature(*a, *t, damage + a->Record.Attributes[kIntelligence] / 3);
  }
}

}  // namespace kal::server
