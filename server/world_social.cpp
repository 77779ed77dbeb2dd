// The ranking from the character records, the boatman's travel, and a character's profile.
#include <algorithm>
#include <string>

#include "net/messages/server_player.h"
#include "net/messages/server_rest_social.h"
#include "server/character_rules.h"
#include "server/game_server.h"
#include "tools/data/demo_world_table.h"

namespace kal::server {
namespace {

constexpr uint8_t kRankingLevel = 3, kRankingGold = 4;
constexpr size_t kRankingPlaces = 10;
constexpr int kClickRange = 4;

}  // namespace

void GameServer::SendRanking(Client& c, uint8_t kind) {
  // Online characters as they are now, the rest as last saved.
  SaveAll();
  MsgRankingWindow m;
  if (kind == kRankingLevel || kind == kRankingGold) {
    size_t place = 0;
    for (const auto& [name, value] : store_.Leaders(kind == kRankingGold, kRankingPlaces)) {
      m.Names += (place ? "-" : "") + name;
      m.Values += (place ? "-" : "") + std::to_string(value);
      ++place;
    }
  }
  // Frags, tournaments, duels and clans are not played here: every place is vacant.
  Send(c, m);
}

void GameServer::OfferTravel(Client& c, const Actor& a, const Actor& boatman) {
  if (std::abs(boatman.X - a.X) > kClickRange || std::abs(boatman.Y - a.Y) > kClickRange)
    return SendConsole(c, "Estás demasiado lejos del barquero.", 1);
  Send(c, MsgTravelWindow{});
}

void GameServer::TravelTo(Client& c, uint8_t destination) {
  Actor* a = PlayerOf(c);
  if (!a || destination >= data::kDemoTravels.size()) return;
  const data::DemoTravel& t = data::kDemoTravels[destination];
  if (a->Record.Gold < t.price) return SendConsole(c, "No tienes suficiente oro para el viaje.", 1);
  a->Record.Gold -= t.price;
  Send(c, MsgSetGold{.Gold = a->Record.Gold});
  ChangeMap(c, *a, t.map, uint8_t(t.x), uint8_t(t.y));
}

void GameServer::SendProfile(Client& c, uint8_t x, uint8_t y) {
  Actor* a = PlayerOf(c);
  Actor* clicked = a ? ActorAt(a->Map, x, y) : nullptr;
  if (!clicked || !clicked->IsPlayer()) return;
  const CharacterRecord& r = clicked->Record;
  MsgProfileWindow m{.Kind = 1, .NameAndClan = clicked->Name + "-", .Class = r.Class, .Race = r.Race, .Level = r.Level};
  m.Achievements[0] = 1;  // registered: everybody here
  m.Achievements[1] = r.Level >= kMaxLevel ? 1 : 0;
  Send(c, m);
}

}  // namespace kal::server
