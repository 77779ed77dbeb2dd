// Trading between two players: a click on a player and "/COMERCIAR" asks him; the same from
// him opens the window on both sides. Each offer is checked against its owner's character,
// a change lifts both acceptances, and once both confirmed offers are accepted the goods
// change hands on both records, saved together. A cancel, a rejection or a disconnection
// ends the trade for both with nothing moved.
#include <algorithm>
#include <cstdlib>

#include "core/text_encoding.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "server/game_server.h"
#include "server/item_rules.h"
#include "server/server_log.h"

namespace kal::server {

namespace {

// The trade range is compared on each axis separately, so a player diagonal at (4, 4) is still in
// range.
constexpr int kTradeRange = 4;  // tiles apart in either direction
constexpr size_t kMaxTradeChat = 160;
constexpr uint8_t kInfoFont = 7, kRefusalFont = 3, kTradeChatFont = 4;

// The chat line without control characters; empty when it is too long to have been typed.
std::string TradeChatLine(const std::string& text) {
  // The length limit counts code points, not bytes, and is checked before control characters are
  // removed. A 200-code-point line gives an empty string, which PlayerTradeChat drops.
  std::u32string s = Utf8ToCodePoints(text);
  if (s.size() > kMaxTradeChat) return {};
  std::erase_if(s, [](char32_t ch) { return ch < 32 || ch == 127; });
  return CodePointsToUtf8(s);
}

}  // namespace

// With no player targeted, the merchant counter opens instead.
void GameServer::Comerciar(Client& c) {
  Actor* a = PlayerOf(c);
  Actor* other = a && c.Target ? FindActor(c.Target) : nullptr;
  if (!other || !other->IsPlayer()) return OpenCounter(c, Counter::Merchant);
  if (other == a) return;
  AskPlayerTrade(c, *a, *other);
}

// Works as a handshake. If the other player already asked this one, the window opens for both.
// Otherwise this request is recorded, replacing any earlier one from this client, and the other
// player is told how to answer.
void GameServer::AskPlayerTrade(Client& c, Actor& a, Actor& other) {
  if (a.Record.Dead) return SendConsole(c, "¡¡Estás muerto!!", kRefusalFont);
  if (c.Trading != Counter::None) return SendConsole(c, "Ya estás comerciando.", kRefusalFont);
  Client* oc = ClientOf(other.Conn);
  if (!oc) return;
  if (other.Map != a.Map || std::abs(other.X - a.X) > kTradeRange || std::abs(other.Y - a.Y) > kTradeRange)
    return SendConsole(c, "Estás demasiado lejos.", kRefusalFont);
  if (other.Record.Dead || oc->Trading != Counter::None)
    return SendConsole(c, other.Name + " no puede comerciar ahora.", kRefusalFont);
  // Only a request aimed at this player counts as the reply that opens the trade.
  if (oc->TradeAsked == a.Index) return OpenPlayerTrade(c, a, *oc, other);
  c.TradeAsked = other.Index;
  SendConsole(c, "Le has pedido a " + other.Name + " comerciar.", kInfoFont);
  SendConsole(*oc, a.Name + " desea comerciar contigo. Haz click sobre " + a.Name + " y escribe /COMERCIAR.",
              kInfoFont);
}

void GameServer::OpenPlayerTrade(Client& c, Actor& a, Client& oc, Actor& other) {
  // Both sides are set up the same way: each side's partner is the other actor, offers start empty
  // and pending requests are cleared.
  for (auto [side, partner] : {std::pair{&c, &other}, std::pair{&oc, &a}}) {
    side->Trading = Counter::Player;
    side->TradeAsked = 0;
    side->TradePartner = partner->Index;
    side->Offer = TradeOffer{};
    Send(*side, MsgPlayerTradeOpen{.PartnerName = partner->Name});
  }
  ServerLog() << a.Name << " comercia con " << other.Name << "\n";
}

// A partner counts only if the link is mutual: both clients are in a player trade and each names
// the other. Otherwise it returns nullptr, and the handlers that use it do nothing.
GameServer::Client* GameServer::TradePartner(Client& c) {
  if (c.Trading != Counter::Player || !PlayerOf(c)) return nullptr;
  Actor* other = FindActor(c.TradePartner);
  Client* oc = other && other->IsPlayer() ? ClientOf(other->Conn) : nullptr;
  return oc && oc->Trading == Counter::Player && oc->TradePartner == c.CharIndex ? oc : nullptr;
}

void GameServer::ChangePlayerOffer(Client& c, uint8_t inventorySlot, int32_t amount, uint8_t offerSlot) {
  Client* oc = TradePartner(c);
  if (!oc) return;
  // An ignored change leaves everything as it was. A refused change is reported to its sender and,
  // like an applied one, still clears both acceptances and resends the slot.
  switch (ChangeOffer(c.Offer, PlayerOf(c)->Record, inventorySlot, amount, offerSlot)) {
    case OfferChange::Ignored: return;
    case OfferChange::Refused: Send(c, MsgOfferItemRefused{.Slot = offerSlot}); break;
    case OfferChange::Applied: break;
  }
  c.Offer.Accepted = false;
  oc->Offer.Accepted = false;
  // The partner sees the changed slot of this side's offer.
  SendOfferSlot(*oc, c.Offer, offerSlot);
}

void GameServer::SendOfferSlot(Client& to, const TradeOffer& offer, uint8_t offerSlot) {
  MsgPlayerTradeSlot m{.Slot = offerSlot};
  // The gold offer slot carries the gold amount as kGoldObject. Other slots are 1-based indexes
  // into the offered items.
  if (offerSlot == kGoldOfferSlot) {
    m.ObjIndex = kGoldObject;
    m.Amount = offer.Gold;
  } else {
    m.ObjIndex = offer.Items[offerSlot - 1].Object;
    m.Amount = offer.Items[offerSlot - 1].Amount;
  }
  // Item details are filled in only for a slot holding a known object.
  if (const std::optional<ItemInfo> item = m.ObjIndex > 0 ? FindItem(m.ObjIndex) : std::nullopt) {
    FillItemFields(m, *item, item->Price);
  }
  Send(to, m);
}

void GameServer::ConfirmPlayerOffer(Client& c) {
  Client* oc = TradePartner(c);
  // A side confirms only once, and its partner is told.
  if (!oc || c.Offer.Confirmed) return;
  c.Offer.Confirmed = true;
  Send(*oc, MsgPlayerTradeConfirmed{});
}

void GameServer::AcceptPlayerOffer(Client& c) {
  Client* oc = TradePartner(c);
  // An offer can be accepted only once the partner has confirmed theirs.
  if (!oc || !oc->Offer.Confirmed) return;
  c.Offer.Accepted = true;
  // The goods move only when this side has also confirmed and the partner has already accepted, so
  // whichever acceptance comes second triggers the exchange.
  if (c.Offer.Confirmed && oc->Offer.Accepted) SwapPlayerOffers(c, *oc);
}

void GameServer::RejectPlayerOffer(Client& c) {
  Client* oc = TradePartner(c);
  // Rejecting likewise needs the partner's offer to be confirmed.
  if (!oc || !oc->Offer.Confirmed) return;
  EndPlayerTrade(c, "Has rechazado la oferta.", PlayerOf(c)->Name + " ha rechazado tu oferta.");
}

void GameServer::CancelPlayerTrade(Client& c) {
  const Actor* a = PlayerOf(c);
  if (!a) return;
  EndPlayerTrade(c, "Has cancelado el comercio.", a->Name + " ha cancelado el comercio.");
}

void GameServer::PlayerTradeChat(Client& c, const std::string& text) {
  Client* oc = TradePartner(c);
  const std::string line = TradeChatLine(text);
  if (!oc || line.empty()) return;
  // The same line, prefixed with the sender's name, is echoed to both sides.
  const MsgPlayerTradeChat m{.Text = PlayerOf(c)->Name + "> " + line, .Font = kTradeChatFont};
  Send(c, m);
  Send(*oc, m);
}

void GameServer::EndPlayerTrade(Client& c, const std::string& toSelf, const std::string& toPartner) {
  if (c.Trading != Counter::Player) return;
  // The partner is looked up before anything is reset. If the link is no longer mutual, only the
  // caller is closed and told.
  Client* oc = TradePartner(c);
  for (Client* side : {&c, oc}) {
    if (!side) continue;
    side->Trading = Counter::None;
    side->TradePartner = 0;
    side->Offer = TradeOffer{};
    Send(*side, MsgPlayerTradeClose{});
  }
  if (!toSelf.empty()) SendConsole(c, toSelf, kInfoFont);
  if (oc && !toPartner.empty()) SendConsole(*oc, toPartner, kInfoFont);
}

void GameServer::SwapPlayerOffers(Client& c, Client& oc) {
  Actor& a = *PlayerOf(c);
  Actor& b = *PlayerOf(oc);
  // Both offers are checked again against the records as they are now. If either no longer holds,
  // the trade ends with nothing moved.
  if (!OfferCovered(c.Offer, a.Record) || !OfferCovered(oc.Offer, b.Record))
    return EndPlayerTrade(c, "El comercio no pudo realizarse.", "El comercio no pudo realizarse.");
  // Works on copies, so the live records change only after the save call has been made with both
  // results.
  CharacterRecord ra = a.Record, rb = b.Record;
  std::vector<Spilled> atA, atB;
  SwapOffers(ra, c.Offer, rb, oc.Offer, atA, atB);
  // Position, heading and health live on the actor, so they are copied into the records that are
  // saved.
  for (auto [record, actor] : {std::pair{&ra, &a}, std::pair{&rb, &b}}) {
    record->Map = actor->Map;
    record->X = actor->X;
    record->Y = actor->Y;
    record->Heading = actor->Heading;
    record->Health = actor->Health;
  }
  // Both characters are saved through one call.
  store_.SaveCharacters({&ra, &rb});
  a.Record = std::move(ra);
  b.Record = std::move(rb);
  ServerLog() << a.Name << " y " << b.Name << " intercambian sus ofertas\n";
  EndPlayerTrade(c, "¡El comercio se ha realizado!", "¡El comercio se ha realizado!");
  // After the window closes, each side gets its full inventory and gold resent. Anything that did
  // not fit is put on the ground at that player's feet.
  for (auto [client, actor, spilled] : {std::tuple{&c, &a, &atA}, std::tuple{&oc, &b, &atB}}) {
    for (int slot = 1; slot <= kInventorySlots; ++slot) SendInventorySlot(*client, *actor, slot);
    Send(*client, MsgSetGold{.Gold = actor->Record.Gold});
    for (const Spilled& s : *spilled) PutOnGround(actor->Map, actor->X, actor->Y, s.Object, s.Amount);
  }
}

}  // namespace kal::server
