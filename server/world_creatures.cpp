// Creatures: they appear at their spawn points, wander, chase and bite players nearby, and
// come back a while after they die.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "net/messages/server_world.h"
#include "server/game_server.h"
#include "server/item_rules.h"

namespace kal::server {

namespace {

// Returns a pointer into the static NPC table, or null for an unknown number.
const data::DemoNpc* NpcInfo(int16_t number) {
  for (const data::DemoNpc& n : data::kDemoNpcs) {
    if (n.number == number) return &n;
  }
  return nullptr;
}

// Maximum health by NPC number; any number not listed gets 1000.
int16_t NpcHealth(int16_t npc) {
  switch (npc) {
    case 1: return 30;
    case 2: return 40;
    case 3: return 55;
    case 4: return 12;
    case 5: return 45;
    default: return 1000;
  }
}

// Both ranges are Manhattan distances. A new target must be within kSightRange, but a current
// target is kept out to kChaseRange, so a player at distance 7 is followed once chosen but never
// newly picked.
constexpr int kSightRange = 5;
constexpr int kChaseRange = 9;

}  // namespace

// On the first call, respawnAt_ is sized to the spawn table and every spawn is tried. After that,
// only entries with a pending time that has come are tried; 0 means nothing is pending. The signed
// difference keeps the comparison right across wrap-around of the 32-bit clock, as long as the two
// times are less than 2^31 apart.
void GameServer::SpawnCreatures(uint32_t now) {
  if (!spawned_) {
    spawned_ = true;
    respawnAt_.assign(data::kDemoSpawns.size(), 0);
    for (size_t i = 0; i < data::kDemoSpawns.size(); ++i) SpawnCreature(i, now);
    return;
  }
  for (size_t i = 0; i < respawnAt_.size(); ++i) {
    if (respawnAt_[i] != 0 && int32_t(now - respawnAt_[i]) >= 0) SpawnCreature(i, now);
  }
}

void GameServer::SpawnCreature(size_t spawnIndex, uint32_t now) {
  const data::DemoSpawn& s = data::kDemoSpawns[spawnIndex];
  const data::DemoNpc* npc = NpcInfo(s.npc);
  const ServerMap* map = maps_.Find(s.map);
  const int16_t index = NewCharIndex();
  // On an unknown NPC, a missing map or no free index, it returns without touching respawnAt_, so
  // an entry at 0 stays unscheduled.
  if (!npc || !map || index == 0) return;
  if (map->Blocked(s.x, s.y) || ActorAt(s.map, s.x, s.y)) {
    respawnAt_[spawnIndex] = now + 5000;  // its place is taken: try again later
    return;
  }
  // Clearing the time before placing stops later SpawnCreatures calls from spawning this entry a
  // second time.
  respawnAt_[spawnIndex] = 0;
  Actor a = MakeCreature(s.npc, s.map, s.x, s.y, s.heading);
  a.Index = index;
  a.Spawn = spawnIndex;
  // The actor is stored in actors_ first, so PlaceActor gets the stored copy rather than the local
  // one.
  Actor& placed = actors_[index] = std::move(a);
  PlaceActor(placed);
}

// The spawn tile also becomes home, which limits how far the creature wanders. An unknown NPC gets
// body 1, head 0, and is not hostile. The first action lands 500 to 2500 after now_, which spreads
// out the first turns of creatures made together.
GameServer::Actor GameServer::MakeCreature(int16_t npcNumber, int16_t map, int x, int y, int heading) {
  const data::DemoNpc* npc = NpcInfo(npcNumber);
  Actor a;
  a.Npc = npcNumber;
  a.Map = map;
  a.X = a.HomeX = uint8_t(x);
  a.Y = a.HomeY = uint8_t(y);
  a.Heading = uint8_t(heading);
  a.Body = npc ? npc->body : int16_t(1);
  a.Head = npc ? npc->head : int16_t(0);
  a.Hostile = npc && npc->hostile;
  a.MaxHealth = a.Health = NpcHealth(npcNumber);
  a.NextAction = now_ + uint32_t(Roll(500, 2500));
  return a;
}

bool GameServer::SummonBeside(int16_t npc, int16_t map, int x, int y) {
  const ServerMap* m = maps_.Find(map);
  if (!m) return false;
  // Tries south, east, north and west first, then the four diagonals, and takes the first tile
  // that is not blocked, not water and not occupied. The creature faces heading 3, south in the
  // mapping stepTo uses, and has no spawn entry.
  static constexpr int kDx[] = {0, 1, 0, -1, 1, -1, 1, -1}, kDy[] = {1, 0, -1, 0, 1, 1, -1, -1};
  for (int d = 0; d < 8; ++d) {
    const int tx = x + kDx[d], ty = y + kDy[d];
    if (m->Blocked(tx, ty) || m->Water(tx, ty) || ActorAt(map, tx, ty)) continue;
    const int16_t index = NewCharIndex();
    if (index == 0) return false;
    Actor& a = actors_[index] = MakeCreature(npc, map, tx, ty, 3);
    a.Index = index;
    a.Summoned = true;
    PlaceActor(a);
    return true;
  }
  return false;
}

void GameServer::MoveCreatures(uint32_t now) {
  // Due indices are gathered first and each actor is looked up again before its turn, so a turn
  // that changes actors_ cannot disturb the loop, and an actor removed meanwhile is skipped. Only
  // hostile creatures ever get turns.
  std::vector<int16_t> due;
  for (const auto& [index, a] : actors_) {
    if (!a.IsPlayer() && a.Hostile && int32_t(now - a.NextAction) >= 0) due.push_back(index);
  }
  for (int16_t index : due) {
    if (Actor* a = FindActor(index)) CreatureTurn(*a, now);
  }
}

// Each turn keeps or drops the target, looks for a new one, then bites, steps closer or wanders.
// The next turn comes 1500 after a bite, 600 after a chase step, and 1500 to 3000 after wandering.
void GameServer::CreatureTurn(Actor& cr, uint32_t now) {
  const ServerMap* map = maps_.Find(cr.Map);
  if (!map) return;
  auto distance = [&](const Actor& p) { return std::abs(p.X - cr.X) + std::abs(p.Y - cr.Y); };
  Actor* target = cr.Target ? FindActor(cr.Target) : nullptr;
  if (target && (!target->IsPlayer() || target->Record.Dead || target->Map != cr.Map ||
                 distance(*target) > kChaseRange)) {
    target = nullptr;
  }
  // No new target is picked on a safe map. Otherwise the nearest living player within sight is
  // chosen, and on a tie the first one found stays.
  if (!target && !map->Safe()) {
    for (auto& [index, p] : actors_) {
      if (p.IsPlayer() && !p.Record.Dead && p.Map == cr.Map && distance(p) <= kSightRange &&
          (!target || distance(p) < distance(*target))) {
        target = &p;
      }
    }
  }
  cr.Target = target ? target->Index : 0;
  auto stepTo = [&](int dx, int dy) {
    const int x = cr.X + dx, y = cr.Y + dy;
    // A creature never steps onto blocked, water or occupied tiles, nor onto a map link, so it
    // cannot leave its map. Heading is 1 north, 2 east, 3 south, 4 west.
    if (map->Blocked(x, y) || map->Water(x, y) || ActorAt(cr.Map, x, y) || map->LinkAt(x, y)) return false;
    cr.Heading = dy < 0 ? 1 : dx > 0 ? 2 : dy > 0 ? 3 : 4;
    MoveActor(cr, uint8_t(x), uint8_t(y));
    return true;
  };
  // Distance 1 means orthogonally adjacent. A diagonal player is at distance 2, so they are
  // chased, not bitten.
  if (target && distance(*target) == 1) {
    const uint8_t heading = target->Y < cr.Y ? 1 : target->X > cr.X ? 2 : target->Y > cr.Y ? 3 : 4;
    if (heading != cr.Heading) {
      cr.Heading = heading;
      SendToViewers(cr, MsgCharacterHeading{.CharIndex = cr.Index, .Heading = heading}, false);
    }
    // Damage scales with the creature's maximum health: at 55 it rolls 2 to 9, at 1000 it rolls 2
    // to 104.
    DamagePlayer(*target, Roll(2, 4 + cr.MaxHealth / 10), &cr);
    cr.NextAction = now + 1500;
    return;
  }
  if (target) {
    const int dx = target->X - cr.X, dy = target->Y - cr.Y;
    const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    // Steps along the longer axis first and falls back to the other one if that is blocked; with
    // dx 3 and dy -1 it tries east, then north.
    if (std::abs(dx) >= std::abs(dy)) {
      if (!(sx && stepTo(sx, 0))) sy && stepTo(0, sy);
    } else {
      if (!(sy && stepTo(0, sy))) sx && stepTo(sx, 0);
    }
    cr.NextAction = now + 600;
    return;
  }
  // Wander, staying near home.
  if (Roll(1, 100) <= 40) {
    static constexpr int kDx[] = {0, 1, 0, -1}, kDy[] = {-1, 0, 1, 0};
    const int d = Roll(0, 3);
    // A wander step happens on 40 of 100 rolls, and only if it keeps the creature within 5 tiles
    // of home on each axis.
    if (std::abs(cr.X + kDx[d] - cr.HomeX) <= 5 && std::abs(cr.Y + kDy[d] - cr.HomeY) <= 5) stepTo(kDx[d], kDy[d]);
  }
  cr.NextAction = now + uint32_t(Roll(1500, 3000));
}

}  // namespace kal::server
