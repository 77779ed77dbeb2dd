// The Subastador's character market, read-only: the publications of the seeded accounts,
// one publication's characters and one character's sheet. Publishing, offering and buying
// are answered with a console line.
#include <string>

#include "core/text_encoding.h"
#include "net/messages/server_rest_events.h"
#include "server/game_server.h"
#include "tools/data/demo_world_table.h"

namespace kal::server {
namespace {

// Publications are numbered from 1 in table order. Zero or a number past the end gives nullptr.
const data::DemoPublication* PublicationAt(uint8_t publication) {  // 1-based
  if (publication < 1 || publication > data::kDemoPublications.size()) return nullptr;
  return &data::kDemoPublications[publication - 1u];
}

// For example, gold 5000 with kvp 20 gives "5000 oro + 20 KvP", and with kvp 0 it gives "5000
// oro".
std::string PriceText(const data::DemoPublication& p) {
  return std::to_string(p.gold) + " oro" + (p.kvp ? " + " + std::to_string(p.kvp) + " KvP" : "");
}

}  // namespace

// Lists every publication in table order, so the n-th entry is publication n for PublicationAt.
void GameServer::OpenMarket(Client& c) {
  MsgMarketLists m;
  for (const data::DemoPublication& p : data::kDemoPublications) {
    // A NUL character goes between entries, never before the first one.
    if (!m.Entries.empty()) m.Entries += '\0';
    m.Entries += std::string(p.title) + " (" + PriceText(p) + ")";
  }
  Send(c, m);
}

void GameServer::SendPublication(Client& c, uint8_t publication) {
  const data::DemoPublication* p = PublicationAt(publication);
  if (!p) return SendConsole(c, "Esa publicación no existe.", 7);
  MsgMarketAccountInfo m;
  // The market message's Premium field carries the publication's kvp price.
  m.Title = std::string(p->title), m.Gold = p->gold, m.Premium = p->kvp;
  for (const data::DemoMarketCharacter& ch : p->characters)
    if (!ch.name.empty()) m.Characters += (m.Characters.empty() ? "" : "-") + std::string(ch.name);
  Send(c, m);
}

// An unknown publication and an unknown name give the same console reply.
void GameServer::SendMarketCharacter(Client& c, const std::string& name, uint8_t publication) {
  const data::DemoPublication* p = PublicationAt(publication);
  const data::DemoMarketCharacter* found = nullptr;
  if (p)
    for (const data::DemoMarketCharacter& ch : p->characters)
      if (!ch.name.empty() && EqualsIgnoreCase(ch.name, name)) found = &ch;
  if (!found) return SendConsole(c, "Ese personaje no está en la publicación.", 7);
  MsgMarketCharacterInfo m;
  m.Level = found->level, m.Class = found->klass, m.Race = found->race, m.Fame = 0;
  m.Health = found->health, m.Mana = found->mana, m.Gold = found->gold;
  for (size_t i = 0; i < found->objects.size(); ++i)
    m.Inventory[i] = {found->objects[i], 1, int16_t(data::ObjectGrh(found->objects[i]))};
  // The sheet fills in fixed values: every skill equals the level, all five attributes are 18 and
  // fame is 0.
  m.Skills.fill(uint8_t(found->level));
  m.Attributes = {18, 18, 18, 18, 18};
  Send(c, m);
}

}  // namespace kal::server
