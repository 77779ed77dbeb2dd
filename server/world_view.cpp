// Who is where, and who sees whom: a player's client keeps the area around the tile where
// it was last told to change areas (27 x 27 tiles aligned to blocks of 9).
#include "net/messages/server_world.h"
#include "server/game_server.h"
#include "server/item_rules.h"

namespace kal::server {

namespace {

// The area starts one block of 9 before the block that holds the coordinate. For example, 50 lies
// in the block starting at 45, so the area starts at 36 and ends at 62. A coordinate of 5 gives -9
// to 17.
int AreaStart(int coordinate) { return (coordinate / 9) * 9 - 9; }

bool InArea(int areaX, int areaY, int x, int y) {
  const int minX = AreaStart(areaX), minY = AreaStart(areaY);
  // The area is 27 tiles in each direction, counted from its start.
  return x >= minX && x <= minX + 26 && y >= minY && y <= minY + 26;
}

}  // namespace

int16_t GameServer::NewCharIndex() {
  int16_t index = 1;
  // The scan stops at the first key that differs from the count so far. With keys visited in
  // ascending order, it yields the lowest unused index from 1, so keys 1, 2, 4 give 3.
  for (const auto& [used, a] : actors_) {
    if (used != index) break;
    ++index;
  }
  // Past 10000, 0 means no index is free.
  return index <= 10000 ? index : 0;
}

GameServer::Actor* GameServer::ActorAt(int16_t map, int x, int y) {
  for (auto& [index, a] : actors_) {
    // The first actor on the tile is returned, whether player or creature.
    if (a.Map == map && a.X == x && a.Y == y) return &a;
  }
  return nullptr;
}

GameServer::Actor* GameServer::FindActor(int16_t index) {
  auto it = actors_.find(index);
  return it == actors_.end() ? nullptr : &it->second;
}

GameServer::Actor* GameServer::PlayerOf(Client& c) {
  Actor* a = c.CharIndex ? FindActor(c.CharIndex) : nullptr;
  // The index must still belong to this connection, so an index since taken by another actor
  // yields null.
  return a && a->Conn == c.Id ? a : nullptr;
}

// Visibility is judged from the area anchor the client was last sent, not from the viewer's
// current tile.
bool GameServer::Sees(const Actor& viewer, int x, int y) const {
  return InArea(viewer.AreaX, viewer.AreaY, x, y);
}

// A staff rank r travels as the bit 2^r; players carry none.
uint8_t GameServer::PrivilegeByte(const Actor& a) {
  return IsStaff(a) ? uint8_t(1u << a.Record.StaffRank) : uint8_t(0);
}

MsgCharacterCreate GameServer::CreateMessage(const Actor& a) const {
  return MsgCharacterCreate{.CharIndex = a.Index, .Body = a.Body, .Head = a.Head, .Heading = a.Heading,
                            .X = a.X, .Y = a.Y, .Weapon = a.Weapon, .Shield = a.Shield,
                            .Helmet = a.Helmet, .Fx = 0, .FxLoops = 0, .Name = a.Name + a.ClanTag,
                            .Status = 0, .Privilege = PrivilegeByte(a)};
}

void GameServer::ShowArea(Client& c, Actor& a) {
  // An anchor of 0 means the client has no area yet, so everything in the new area is sent.
  const bool had = a.AreaX != 0;
  const uint8_t oldX = a.AreaX, oldY = a.AreaY;
  a.AreaX = a.X;
  a.AreaY = a.Y;
  Send(c, MsgAreaSwitch{.X = a.X, .Y = a.Y});
  for (auto& [index, other] : actors_) {
    if (index == a.Index || other.Map != a.Map || !Sees(a, other.X, other.Y)) continue;
    // Actors and ground objects the client already has from its old area are not sent again.
    if (had && InArea(oldX, oldY, other.X, other.Y)) continue;  // the client still has it
    Send(c, CreateMessage(other));
  }
  for (const auto& [where, item] : ground_) {
    const auto& [map, x, y] = where;
    if (map != a.Map || !Sees(a, x, y)) continue;
    if (had && InArea(oldX, oldY, x, y)) continue;
    Send(c, MsgGroundObjectPut{.X = uint8_t(x), .Y = uint8_t(y), .GrhIndex = int16_t(data::ObjectGrh(item.Object))});
  }
}

void GameServer::PlaceActor(Actor& a) { SendToViewers(a, CreateMessage(a), false); }

void GameServer::RemoveActor(Actor& a) {
  // Viewers are told before the erase. After it, the reference a is dangling.
  SendToViewers(a, MsgCharacterErase{.CharIndex = a.Index}, false);
  actors_.erase(a.Index);
}

void GameServer::MoveActor(Actor& a, uint8_t x, uint8_t y) {
  const uint8_t oldX = a.X, oldY = a.Y;
  a.X = x;
  a.Y = y;
  for (auto& [index, v] : actors_) {
    if (!v.IsPlayer() || v.Map != a.Map || index == a.Index) continue;
    Client* c = ClientOf(v.Conn);
    if (!c) continue;
    // Each other player on the map is told, from its own area, whether the actor stepped within
    // view, came into view or left it. A player who sees neither tile gets nothing.
    const bool was = Sees(v, oldX, oldY), now = Sees(v, x, y);
    if (was && now) {
      Send(*c, MsgCharacterStep{.CharIndex = a.Index, .X = x, .Y = y});
    } else if (now) {
      Send(*c, CreateMessage(a));
    } else if (was) {
      Send(*c, MsgCharacterErase{.CharIndex = a.Index});
    }
  }
  // A new area is sent once the player enters a different block of 9 from the anchor's. For
  // example, an anchor at x 40 is in block 4, so a move to 45, in block 5, triggers it.
  if (a.IsPlayer() && (x / 9 != a.AreaX / 9 || y / 9 != a.AreaY / 9)) {
    if (Client* c = ClientOf(a.Conn)) ShowArea(*c, a);
  }
}

void GameServer::SendLookToViewers(const Actor& a) {
  SendToViewers(a, MsgCharacterLook{.CharIndex = a.Index, .Body = a.Body, .Head = a.Head,
                                    .Heading = a.Heading, .Weapon = a.Weapon, .Shield = a.Shield,
                                    .Helmet = a.Helmet, .Fx = 0, .FxLoops = 0},
                true);
}

}  // namespace kal::server
