// Walking, turning, changing maps and talking.
#include <algorithm>

#include "core/text_encoding.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_world.h"
#include "server/game_server.h"

namespace kal::server {

namespace {

// Upper bound, in code points rather than bytes, that CleanSpeech cuts spoken text to.
constexpr size_t kMaxSpeech = 200;

// Turns a heading into a one-tile step: 1 is y-1, 2 is x+1, 3 is y+1, 4 is x-1. Any other value
// leaves both at zero and returns false, which Walk treats as a request to ignore.
bool Offset(uint8_t heading, int& dx, int& dy) {
  dx = dy = 0;
  switch (heading) {
    case 1: dy = -1; return true;
    case 2: dx = 1; return true;
    case 3: dy = 1; return true;
    case 4: dx = -1; return true;
    default: return false;
  }
}

// Trimmed, shortened, and without control characters.
std::string CleanSpeech(const std::string& text) {
  // Works on code points so that control-character removal and the length cap never split a
  // multi-byte UTF-8 sequence. Example: "  hola\t " loses the tab, then its outer spaces, and
  // comes back as "hola".
  std::u32string s = Utf8ToCodePoints(text);
  std::erase_if(s, [](char32_t ch) { return ch < 32 || ch == 127; });
  while (!s.empty() && s.front() == U' ') s.erase(s.begin());
  while (!s.empty() && s.back() == U' ') s.pop_back();
  if (s.size() > kMaxSpeech) s.resize(kMaxSpeech);
  return CodePointsToUtf8(s);
}

}  // namespace

// Checks the step against the map before moving the player, and resynchronises the client when the
// step is refused. Stepping onto a map link ends in ChangeMap.
void GameServer::Walk(Client& c, uint8_t heading) {
  Actor* a = PlayerOf(c);
  int dx = 0, dy = 0;
  if (!a || !Offset(heading, dx, dy)) return;
  const int x = a->X + dx, y = a->Y + dy;
  const ServerMap* map = maps_.Find(a->Map);
  // Water counts as an obstacle as well as blocked tiles and other actors. When the map is
  // missing, free stays false, so the link lookup below is only reached with a valid map.
  const bool free = map && !map->Blocked(x, y) && !map->Water(x, y) && !ActorAt(a->Map, x, y);
  // Runs before the obstacle check, so a refused step still turns the player to face the obstacle,
  // and viewers see that.
  if (a->Heading != heading) {
    a->Heading = heading;
    SendToViewers(*a, MsgCharacterHeading{.CharIndex = a->Index, .Heading = heading}, false);
  }
  if (!free) {
    // The client stepped already: put it back.
    Send(c, MsgPositionSync{.X = a->X, .Y = a->Y});
    return;
  }
  // The tile is already known to be on the map, so narrowing to uint8_t is done only for a tile
  // that passed the checks.
  MoveActor(*a, uint8_t(x), uint8_t(y));
  if (const std::optional<MapLink> link = map->LinkAt(x, y)) ChangeMap(c, *a, link->ToMap, link->ToX, link->ToY);
}

void GameServer::Turn(Client& c, uint8_t heading) {
  Actor* a = PlayerOf(c);
  // Headings outside 1 to 4 are dropped, and so is a heading the actor already has, which saves a
  // useless broadcast.
  if (!a || heading < 1 || heading > 4 || a->Heading == heading) return;
  a->Heading = heading;
  SendToViewers(*a, MsgCharacterHeading{.CharIndex = a->Index, .Heading = heading}, false);
}

void GameServer::ChangeMap(Client& c, Actor& a, int16_t mapNumber, uint8_t x, uint8_t y) {
  const ServerMap* map = maps_.Find(mapNumber);
  if (!map) return;
  // Runs before Map is reassigned, while the actor still stands at its old place.
  SendToViewers(a, MsgCharacterErase{.CharIndex = a.Index}, false);
  a.Map = mapNumber;
  // The nearest free tile to the link's target.
  for (int radius = 0; radius <= 5; ++radius) {
    bool found = false;
    for (int dy = -radius; dy <= radius && !found; ++dy) {
      for (int dx = -radius; dx <= radius && !found; ++dx) {
        const int tx = x + dx, ty = y + dy;
        if (map->Blocked(tx, ty) || map->Water(tx, ty) || ActorAt(mapNumber, tx, ty)) continue;
        a.X = uint8_t(tx);
        a.Y = uint8_t(ty);
        found = true;
      }
    }
    if (found) break;
  }
  Send(c, MsgMapSwitch{.Map = mapNumber, .Name = map->Name(), .Version = 0});
  Send(c, CreateMessage(a));
  Send(c, MsgOwnCharacterIndex{.CharIndex = a.Index});
  // The area is cleared before ShowArea, so the client is sent the surroundings of the new
  // position.
  a.AreaX = a.AreaY = 0;
  ShowArea(c, a);
  Send(c, MsgMusicStart{.Music = uint8_t(map->Music()), .Loops = -1});
  // Runs last, after the client already has the new map and its own character.
  PlaceActor(a);
}

void GameServer::Talk(Client& c, const std::string& text, bool yell) {
  Actor* a = PlayerOf(c);
  // Cleans the text before the null check. Text that is empty after cleaning, such as only spaces,
  // is never broadcast.
  const std::string clean = CleanSpeech(text);
  if (!a || clean.empty()) return;
  if (yell) {
    // Yells are shown in red (255, 0, 0), and normal speech below in white.
    SendToViewers(*a, MsgOverheadSpeech{.Text = clean, .CharIndex = a->Index, .Red = 255, .Green = 0, .Blue = 0}, true);
  } else {
    SendToViewers(*a, MsgOverheadSpeech{.Text = clean, .CharIndex = a->Index, .Red = 255, .Green = 255, .Blue = 255}, true);
  }
  QuestTalk(*a);
}

void GameServer::Whisper(Client& c, int16_t target, const std::string& text) {
  Actor* a = PlayerOf(c);
  const std::string clean = CleanSpeech(text);
  if (!a || clean.empty()) return;
  Actor* t = FindActor(target);
  // A whisper reaches only a player on the same map whom the speaker can see. Any other case
  // leaves tc null.
  Client* tc = t && t->IsPlayer() && t->Map == a->Map && Sees(*a, t->X, t->Y) ? ClientOf(t->Conn) : nullptr;
  // Whispering to oneself gets the same refusal as a target that is too far or missing.
  if (!tc || t == a) {
    SendConsole(c, "El usuario está demasiado lejos o no existe.", 1);
    return;
  }
  SendConsole(*tc, a->Name + " te susurra: " + clean, 2);
  SendConsole(c, "Le susurras a " + t->Name + ": " + clean, 2);
}

void GameServer::Online(Client& c) {
  std::string names;
  size_t count = 0;
  for (const auto& [index, a] : actors_) {
    if (!a.IsPlayer()) continue;
    // Only the first name has no separator in front. Example: two players give "Ana, Beto" with
    // count 2.
    names += (count++ ? ", " : "") + a.Name;
  }
  SendConsole(c, "Número de usuarios: " + std::to_string(count) + ". " + names, 7);
}

}  // namespace kal::server
