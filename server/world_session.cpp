// Entering the world (everything the client needs, in order) and leaving it.
#include <algorithm>
#include "server/server_log.h"

#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_session.h"
#include "server/character_rules.h"
#include "server/game_server.h"
#include "server/item_rules.h"

namespace kal::server {

// A dead character's look ignores its equipment: the ghost body and head are set, the weapon,
// shield and helmet all get the same fixed value, and the method returns before the inventory is
// read.
void GameServer::ApplyLook(Actor& a) {
  const CharacterRecord& r = a.Record;
  if (r.Dead) {
    a.Body = data::kBodyGhost;
    a.Head = data::kGhostHeadNumber;
    a.Weapon = a.Shield = a.Helmet = 2;
    return;
  }
  // A living character starts from a bare look, with a dress body for gender 2 and a tunic for any
  // other value. Each equipped slot whose object is known then overwrites the part that matches
  // its kind, so a later equipped item of the same kind replaces an earlier one.
  a.Body = r.Gender == 2 ? data::kBodyDress : data::kBodyTunic;
  a.Head = r.Head;
  a.Weapon = data::kWeaponNone;
  a.Shield = data::kShieldNone;
  a.Helmet = data::kHelmetNone;
  for (const InventorySlot& s : r.Inventory) {
    if (!s.Equipped) continue;
    const std::optional<ItemInfo> item = FindItem(s.Object);
    if (!item) continue;
    switch (item->Kind) {
      case data::ObjKind::Armour: a.Body = item->Equip; break;
      case data::ObjKind::Weapon: a.Weapon = item->Equip; break;
      case data::ObjKind::Shield: a.Shield = item->Equip; break;
      case data::ObjKind::Helmet: a.Helmet = item->Equip; break;
      default: break;
    }
  }
}

// NewCharIndex returns 0 when no index is free, so the client gets an error and nothing is
// created.
void GameServer::EnterWorld(Client& c, CharacterRecord r) {
  const int16_t index = NewCharIndex();
  if (index == 0) {
    SendError(c, "El servidor está lleno.");
    return;
  }
  // A saved map that no longer exists, or a blocked saved tile, sends the character to the fixed
  // start position before the free-tile search runs.
  const ServerMap* map = maps_.Find(r.Map);
  if (!map || map->Blocked(r.X, r.Y)) {
    r.Map = data::kStartMap;
    r.X = data::kStartX;
    r.Y = data::kStartY;
    map = maps_.Find(r.Map);
  }
  // The nearest free tile around the saved one.
  bool placed = false;
  // The search checks squares of growing radius, row by row: radius 0 is the saved tile itself,
  // and radius 1 covers the 9 tiles from (X-1, Y-1) to (X+1, Y+1). A tile is taken only if it is
  // not blocked, not water and has no actor on it. If nothing within radius 10 qualifies, or the
  // map is missing, the record keeps its position.
  for (int radius = 0; radius <= 10 && !placed && map; ++radius) {
    for (int dy = -radius; dy <= radius && !placed; ++dy) {
      for (int dx = -radius; dx <= radius && !placed; ++dx) {
        const int x = r.X + dx, y = r.Y + dy;
        if (map->Blocked(x, y) || map->Water(x, y) || ActorAt(r.Map, x, y)) continue;
        r.X = uint8_t(x);
        r.Y = uint8_t(y);
        placed = true;
      }
    }
  }
  Actor a;
  a.Index = index;
  a.Conn = c.Id;
  a.Name = r.Name;
  a.ClanTag = ClanTagOf(r.Name);
  a.Map = r.Map;
  a.X = r.X;
  a.Y = r.Y;
  // A saved heading outside 1 to 4 becomes 3.
  a.Heading = (r.Heading >= 1 && r.Heading <= 4) ? r.Heading : 3;
  a.MaxHealth = MaxHealth(r);
  a.ExchangePoints = data::kDemoExchangePoints;
  // A living character always enters with at least 1 health, so a saved 0 becomes 1, and a saved
  // 500 with a maximum of 120 becomes 120. Mana and stamina are clamped in the record itself
  // because the actor carries no copies of them.
  a.Health = r.Dead ? 0 : std::clamp<int16_t>(r.Health, 1, a.MaxHealth);
  r.Mana = std::clamp<int16_t>(r.Mana, 0, MaxMana(r));
  r.Stamina = std::clamp<int16_t>(r.Stamina, 0, MaxStamina(r));
  // The record is moved only after its last read, and ApplyLook needs it inside the actor.
  a.Record = std::move(r);
  ApplyLook(a);
  // From here on, self refers to the stored actor. c.CharIndex is set before anything is sent, so
  // PlayerOf finds this actor while the state is sent.
  Actor& self = actors_[index] = std::move(a);
  c.CharIndex = index;
  ServerLog() << self.Name << " entra al mundo\n";
  // The client gets its own full state before PlaceActor shows the character to anyone else.
  SendFullState(c, self);
  PlaceActor(self);
}

void GameServer::SendStats(Client& c, const Actor& a) {
  const CharacterRecord& r = a.Record;
  Send(c, MsgUpdateUserStats{.HealthMax = a.MaxHealth, .HealthNow = a.Health, .ManaMax = MaxMana(r),
                             .ManaNow = r.Mana, .StaminaMax = MaxStamina(r), .StaminaNow = r.Stamina,
                             .GoldCarried = r.Gold, .CharLevel = r.Level,
                             .ExpToNextLevel = ExpToNextLevel(r.Level), .ExpNow = r.Exp,
                             .UserInvisible = 0, .UserCombatMode = a.CombatMode, .CharIndex = a.Index});
}

void GameServer::SendInventorySlot(Client& c, const Actor& a, int slot) {
  // Slots are numbered from 1, so slot 1 reads Inventory[0].
  const InventorySlot& s = a.Record.Inventory[size_t(slot - 1)];
  MsgInventorySlotSet m{.Slot = uint8_t(slot), .ObjIndex = s.Object, .Amount = s.Amount, .Equipped = s.Equipped};
  // An empty slot, or an object that FindItem does not know, is sent as a cleared slot. A known
  // item carries the sell value of its price.
  if (const std::optional<ItemInfo> item = s.Object > 0 ? FindItem(s.Object) : std::nullopt) {
    FillItemFields(m, *item, SellValue(item->Price));
  } else {
    m.ObjIndex = 0;
    m.Amount = 0;
    m.Equipped = false;
  }
  Send(c, m);
}

void GameServer::SendFullState(Client& c, Actor& a) {
  const ServerMap* map = maps_.Find(a.Map);
  // The order below is the order the client is told things. It learns the map and creates its own
  // character before it is told which index is its own.
  Send(c, MsgGameStart{.Echo = 0});
  Send(c, MsgMapSwitch{.Map = a.Map, .Name = map ? map->Name() : std::string(), .Version = 0});
  Send(c, CreateMessage(a));
  Send(c, MsgOwnCharacterIndex{.CharIndex = a.Index});
  // The client reads its own clan tag only from a character it already knows as its own.
  if (!a.ClanTag.empty()) Send(c, CreateMessage(a));
  // Zeroing the area makes ShowArea treat every nearby actor and ground object as new and send
  // them all.
  a.AreaX = a.AreaY = 0;
  ShowArea(c, a);
  SendStats(c, a);
  const CharacterRecord& r = a.Record;
  SendAttributes(c, a);
  SendSkills(c, a);
  if (r.FreeSkillPoints > 0) Send(c, MsgSkillPointsGranted{.Points = r.FreeSkillPoints});
  Send(c, MsgFoodAndWater{.WaterMax = 100, .WaterNow = 100, .FoodMax = 100, .FoodNow = 100});
  // Every inventory slot is sent, empty ones included, so the client's grid is fully overwritten.
  for (int slot = 1; slot <= kInventorySlots; ++slot) SendInventorySlot(c, a, slot);
  for (size_t i = 0; i < r.Spells.size(); ++i) {
    const int16_t spell = r.Spells[i];
    const auto& table = data::kDemoSpells;
    // A spell number outside the demo table is sent with an empty name.
    const std::string name = spell >= 1 && size_t(spell) <= table.size() ? std::string(table[size_t(spell - 1)].name) : "";
    Send(c, MsgSpellSlotSet{.Slot = uint8_t(i + 1), .Spell = spell, .Name = name});
  }
  if (map) Send(c, MsgMusicStart{.Music = uint8_t(map->Music()), .Loops = -1});
  SendConsole(c, "¡Bienvenido a Kalvoria, " + a.Name + "!", 7);
  if (r.Dead) SendConsole(c, "Estás muerto. Busca al sacerdote o escribe /RESUCITAR cerca de él.", 3);
}

void GameServer::LeaveWorld(Client& c, bool sendGameEnd) {
  // An open trade with another player is cancelled while this client still has its character.
  if (c.Trading == Counter::Player) CancelPlayerTrade(c);
  c.TradeAsked = 0;
  if (Actor* a = PlayerOf(c)) {
    LeaveDuel(*a);  // back from the arena before the position is kept
    // The live position, heading and health are copied into the record here, because the save
    // below writes only the record.
    a->Record.Map = a->Map;
    a->Record.X = a->X;
    a->Record.Y = a->Y;
    a->Record.Heading = a->Heading;
    a->Record.Health = a->Health;
    store_.SaveCharacter(a->Record);
    LeaveParty(*a);
    ServerLog() << a->Name << " sale del mundo\n";
    // RemoveActor erases the actor, so a must not be used after this call.
    RemoveActor(*a);
  }
  c.CharIndex = 0;
  c.PendingSpell = 0;
  c.Target = 0;
  c.Trading = Counter::None;
  // Only when sendGameEnd is set is the game end sent and the connection marked as closing.
  // Otherwise the client stays connected without a character.
  if (sendGameEnd) {
    Send(c, MsgGameEnd{});
    c.Closing = true;
  }
}

}  // namespace kal::server
